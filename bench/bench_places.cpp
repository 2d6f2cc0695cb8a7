#include "places/placeatlas.h"

#include <QLibrary>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

// How fast the place box's completion list keeps up with typing: every prefix of a few towns,
// one keystroke at a time, against the atlas library's own search of the same prefixes and
// against the filter the dialog used before (every label tried for the text, as QCompleter's
// MatchContains does), each measured side by side in the same run.
namespace {

const QStringList Typed{u"Dallas"_s,    u"Porto Alegre"_s, u"Bengaluru"_s,  u"Springfield"_s,
                        u"Sao Paulo"_s, u"Kolkata"_s,      u"Manchester"_s, u"Lyon"_s};

QStringList keystrokes()
{
    QStringList prefixes;
    for (const QString &town : Typed) {
        for (qsizetype length = 1; length <= town.size(); ++length)
            prefixes.append(town.left(length));
    }
    return prefixes;
}

const PlaceAtlas &atlas()
{
    static const PlaceAtlas built = PlaceAtlas::load();
    return built;
}

void BM_AtlasCompletionPerKeystroke(benchmark::State &state)
{
    const QStringList prefixes = keystrokes();
    const PlaceAtlas &places = atlas();
    for (auto _ : state) {
        for (const QString &prefix : prefixes)
            benchmark::DoNotOptimize(places.complete(prefix, 12));
    }
    state.SetItemsProcessed(state.iterations() * prefixes.size());
    state.counters["per_keystroke_us"] = benchmark::Counter(
        double(prefixes.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AtlasCompletionPerKeystroke)->Unit(benchmark::kMicrosecond);

// libgeonames0's own search, geonames_query_cities_sync(), which reads its whole data set
// on every call.
void BM_LibraryQueryPerKeystroke(benchmark::State &state)
{
    QLibrary library(u"geonames"_s, 0);
    using Query = int *(*)(const char *, int, unsigned *, void *, void **);
    using Free = void (*)(void *);
    const auto query = reinterpret_cast<Query>(library.resolve("geonames_query_cities_sync"));
    QLibrary glib(u"glib-2.0"_s, 0);
    const auto release = reinterpret_cast<Free>(glib.resolve("g_free"));
    if (!query || !release) {
        state.SkipWithError("libgeonames0 is not there");
        return;
    }
    const QStringList prefixes = keystrokes();
    for (auto _ : state) {
        for (const QString &prefix : prefixes) {
            unsigned found = 0;
            release(query(prefix.toUtf8().constData(), 0, &found, nullptr, nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * prefixes.size());
}
BENCHMARK(BM_LibraryQueryPerKeystroke)->Unit(benchmark::kMillisecond)->Iterations(1);

// The filter the dialog ran before: every label tried for the text anywhere in it.
void BM_ContainsFilterPerKeystroke(benchmark::State &state)
{
    QStringList labels;
    for (const Place &place : atlas().places())
        labels.append(place.label);
    const QStringList prefixes = keystrokes();
    for (auto _ : state) {
        for (const QString &prefix : prefixes)
            benchmark::DoNotOptimize(labels.filter(prefix, Qt::CaseInsensitive));
    }
    state.SetItemsProcessed(state.iterations() * prefixes.size());
}
BENCHMARK(BM_ContainsFilterPerKeystroke)->Unit(benchmark::kMillisecond);

// Building the atlas once, on its own thread in the program.
void BM_BuildAtlas(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceAtlas::load());
}
BENCHMARK(BM_BuildAtlas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
