#include "catalogue/catalogue.h"
#include "catalogue/deityplanet.h"
#include "catalogue/skyondate.h"
#include "catalogue/sunsign.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace modRomanAstrology;

namespace {

struct BirthDate
{
    int year;
    int month; // January = 1
    int day;
};

// One date per sign, so that successive iterations walk through every sign
// with its one, two or three deities.
constexpr std::array<BirthDate, SignCount> birthDates{{
    {1990, 3, 30},
    {1990, 4, 30},
    {1990, 6, 1},
    {1990, 7, 1},
    {1990, 8, 1},
    {1990, 9, 1},
    {1990, 10, 1},
    {1990, 11, 1},
    {1990, 12, 1},
    {1990, 1, 1},
    {1990, 2, 1},
    {1990, 3, 1},
}};

// The most fields one reading touches: 12 of the sign, then 12 per deity plus
// the two planet fields the deity page reads, for at most three deities.
constexpr std::size_t maxFieldsPerReading = 12 + MostDeitiesOfASign * (12 + 2);

template<typename Column, typename Index, typename Use>
void useRow(Use &use, Index row, const Column &column)
{
    use(column[row]);
}

// The catalogue work of one reading: the sign of the date from the sky, the
// sign's deities, then hand every field of the sign, of each deity and of the
// planet row its deity page reads to use.
// Returns false when the date finds no sign.
template<typename Use>
bool readOneReading(const BirthDate &date, Use &&use)
{
    const SignIndex sign = sunSignOfDate(skyOnDate(date.year, date.month, date.day));
    if (!isRow(sign))
        return false;

    for (const SignColumn *column :
         {&SignName, &SignElement, &SignRulingPlanet, &SignPositiveTraits, &SignNegativeTraits,
          &SignLuckyNumber, &SignLuckyColor, &SignLuckyDay, &SignCompatibility, &SignFamousPersons,
          &SignBirthStone, &SignQuality})
        useRow(use, sign, *column);

    for (const DeityIndex deity : deitiesOfSign(sign)) {
        for (const DeityColumn *column :
             {&DeityName, &DeityInterpretation, &DeityColors, &DeityGemsAndMetals, &DeityPerfumes,
              &DeityPlants, &DeityAnimals, &DeityChildren, &DeitySpouse, &DeityParents,
              &DeitySymbols, &DeityAppearance})
            useRow(use, deity, *column);
        // The deity page reads the planet row its deity shows under the sign, when there is one.
        if (const std::optional<PlanetIndex> planet = deityPlanet(sign, deity)) {
            // Read here, not through useRow: GCC 12 folds the planet and sign instances of
            // useRow into one (their code is the same) and then warns, wrongly, that a planet
            // column is read with the sign column's longer bounds.
            use(PlanetName[*planet]);
            use(PlanetRomanName[*planet]);
        }
    }
    return true;
}

bool everyDateFindsASign()
{
    for (const BirthDate &date : birthDates) {
        if (!readOneReading(date, [](std::string_view) {}))
            return false;
    }
    return true;
}

void BM_ReadingThroughViews(benchmark::State &state)
{
    if (!everyDateFindsASign()) {
        state.SkipWithError("a birth date found no sign");
        return;
    }
    std::size_t next = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        readOneReading(birthDates[next], [&](std::string_view text) {
            benchmark::DoNotOptimize(text);
            bytes += std::int64_t(text.size());
        });
        next = (next + 1) % birthDates.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ReadingThroughViews);

void BM_ReadingCopiedToStrings(benchmark::State &state)
{
    if (!everyDateFindsASign()) {
        state.SkipWithError("a birth date found no sign");
        return;
    }
    // Destinations that live across readings, as the labels of a page do.
    std::vector<std::string> fields(maxFieldsPerReading);
    std::size_t next = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::size_t field = 0;
        readOneReading(birthDates[next], [&](std::string_view text) {
            fields[field].assign(text);
            benchmark::DoNotOptimize(fields[field].data());
            ++field;
            bytes += std::int64_t(text.size());
        });
        benchmark::ClobberMemory();
        next = (next + 1) % birthDates.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ReadingCopiedToStrings);

} // namespace
