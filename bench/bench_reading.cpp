// The cost of a reading and of deity browsing against the bare widget work
// they cause: the same texts set on the same controls of the same window,
// worked out beforehand, with no validation and no catalogue work. Reported
// as ratios by run-benchmarks.sh; a FakeDesktop answers for the user, so no
// message box can block (and any message spoils the run).
#include "common/clickablelabel.h"
#include "main/frmmain.h"
#include "main/modromanastrology.h"
#include "main/traitsbox.h"
#include "support/fakedesktop.h"
#include "support/widgetnamed.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <array>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct BirthDate
{
    int day;   // 1-based
    int month; // 1-based
};

// One date per sign, Aries to Pisces.
constexpr std::array<BirthDate, 12> birthDates{{
    {30, 3},
    {30, 4},
    {1, 6},
    {1, 7},
    {1, 8},
    {1, 9},
    {1, 10},
    {1, 11},
    {1, 12},
    {1, 1},
    {1, 2},
    {1, 3},
}};
// One date per month of 1990 whose window holds the Sun's change of sign: the sky's note
// shows on every one.
constexpr std::array<BirthDate, 12> cuspDates{{
    {20, 1},
    {19, 2},
    {21, 3},
    {20, 4},
    {21, 5},
    {21, 6},
    {22, 7},
    {23, 8},
    {23, 9},
    {23, 10},
    {22, 11},
    {22, 12},
}};
constexpr int virgo = 5; // three deities to browse

// What a filled page shows: every value label, both trait boxes, the Roman date, the
// deity's reason, and the sky's note with its links when there is one.
struct Page
{
    std::array<QString, 24> results;
    std::array<QString, 2> traits;
    QString romanDate;
    QString reason;
    QString note;
    QString link;
    bool birthHour = false;
};

struct Fixture
{
    FakeDesktop desktop;
    frmMain window{desktop};
    std::vector<Page> readings;     // one per sign
    std::vector<Page> cuspReadings; // one per cusp date
    std::vector<Page> virgoDeities; // Virgo's deities at cursor 0, 1, 2

    // The controls, looked up by name once, so that no search is timed.
    QComboBox *cboDate = widgetNamed<QComboBox>(&window, u"cboDate"_s);
    QComboBox *cboMonth = widgetNamed<QComboBox>(&window, u"cboMonth"_s);
    QComboBox *cboYear = widgetNamed<QComboBox>(&window, u"cboYear"_s);
    QPushButton *cmdProceed = widgetNamed<QPushButton>(&window, u"cmdProceed"_s);
    QPushButton *cmdNext = widgetNamed<QPushButton>(&window, u"cmdNext"_s);
    QPushButton *cmdBack = widgetNamed<QPushButton>(&window, u"cmdBack"_s);
    std::array<QLabel *, 24> lblResult = [this] {
        std::array<QLabel *, 24> labels{};
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i] = widgetNamed<QLabel>(&window, u"lblResult_"_s + QString::number(i));
        return labels;
    }();
    std::array<TraitsBox *, 2> txtTraits{widgetNamed<TraitsBox>(&window, u"txtTraits_0"_s),
                                         widgetNamed<TraitsBox>(&window, u"txtTraits_1"_s)};
    QLabel *lblRomanDate = widgetNamed<QLabel>(&window, u"lblRomanDate"_s);
    QLabel *lblDeityReason = widgetNamed<QLabel>(&window, u"lblDeityReason"_s);
    QLabel *lblSkyNote = widgetNamed<QLabel>(&window, u"lblSkyNote"_s);
    ClickableLabel *lblOtherSign = widgetNamed<ClickableLabel>(&window, u"lblOtherSign"_s);
    ClickableLabel *lblBirthHour = widgetNamed<ClickableLabel>(&window, u"lblBirthHour"_s);

    Fixture()
    {
        window.show();
        QCoreApplication::processEvents();
        widgetNamed<QLineEdit>(&window, u"txtName"_s)->setText(u"Julia"_s);
        cboYear->setCurrentIndex(90);
        for (int sign = 0; sign < int(birthDates.size()); ++sign) {
            request(sign);
            readings.push_back(capture());
        }
        for (const BirthDate &date : cuspDates) {
            chooseDate(date);
            cmdProceed->click();
            cuspReadings.push_back(capture());
        }
        request(virgo);
        virgoDeities.push_back(capture());
        cmdNext->click();
        virgoDeities.push_back(capture());
        cmdNext->click();
        virgoDeities.push_back(capture());
        cmdBack->click();
        cmdBack->click();
    }

    void chooseDate(const BirthDate &date)
    {
        cboDate->setCurrentIndex(date.day - 1);
        cboMonth->setCurrentIndex(date.month - 1);
    }

    void chooseDate(int sign) { chooseDate(birthDates[std::size_t(sign)]); }

    void request(int sign)
    {
        chooseDate(sign);
        cmdProceed->click();
    }

    Page capture() const
    {
        Page page;
        for (std::size_t i = 0; i < page.results.size(); ++i)
            page.results[i] = lblResult[i]->text();
        for (std::size_t i = 0; i < page.traits.size(); ++i)
            page.traits[i] = txtTraits[i]->toPlainText();
        page.romanDate = lblRomanDate->text();
        page.reason = lblDeityReason->text();
        if (!lblSkyNote->isHidden()) {
            page.note = lblSkyNote->text();
            if (!lblOtherSign->isHidden())
                page.link = lblOtherSign->text();
            page.birthHour = !lblBirthHour->isHidden();
        }
        return page;
    }

    // The bare widget work of showing a page: texts set, one-line labels sized.
    void setTexts(const Page &page, std::size_t firstResult)
    {
        for (std::size_t i = firstResult; i < page.results.size(); ++i) {
            QLabel *label = lblResult[i];
            label->setText(page.results[i]);
            if (!label->wordWrap())
                label->adjustSize();
        }
        lblDeityReason->setText(page.reason);
        if (firstResult == 0) {
            for (std::size_t i = 0; i < page.traits.size(); ++i)
                txtTraits[i]->setPlainText(page.traits[i]);
            lblRomanDate->setText(page.romanDate);
            // The note's box follows its text, and the links its last line.
            QLabel *note = lblSkyNote;
            if (page.note.isEmpty()) {
                note->hide();
                lblOtherSign->hide();
                lblBirthHour->hide();
            } else {
                note->setText(page.note);
                note->resize(note->width(), note->heightForWidth(note->width()));
                note->show();
                int below = note->geometry().bottom() + 1;
                const auto place = [note, &below](QLabel *link, bool shown) {
                    link->setVisible(shown);
                    if (!shown)
                        return;
                    link->adjustSize();
                    link->move(note->x(), below + 4);
                    below = link->geometry().bottom() + 1;
                };
                lblOtherSign->setText(page.link);
                place(lblOtherSign, !page.link.isEmpty());
                place(lblBirthHour, page.birthHour);
            }
        }
    }

    bool quiet(benchmark::State &state)
    {
        if (desktop.messages.isEmpty())
            return true;
        state.SkipWithError(desktop.messages.constFirst().text.toUtf8().constData());
        return false;
    }
};

Fixture *fixture = nullptr;

void BM_Reading(benchmark::State &state)
{
    Fixture &f = *fixture;
    int sign = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.chooseDate(sign);
        state.ResumeTiming();
        f.cmdProceed->click();
        sign = (sign + 1) % int(birthDates.size());
    }
    f.quiet(state);
}

void BM_ReadingBaseline(benchmark::State &state)
{
    Fixture &f = *fixture;
    int sign = 0;
    for (auto _ : state) {
        // Paused as in BM_Reading, so both pay the same for it.
        state.PauseTiming();
        state.ResumeTiming();
        f.setTexts(f.readings[std::size_t(sign)], 0);
        sign = (sign + 1) % int(birthDates.size());
    }
    f.quiet(state);
}

// Dates on which the Sun changed sign: the reading works out the moment and shows the note.
void BM_CuspReading(benchmark::State &state)
{
    Fixture &f = *fixture;
    std::size_t date = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.chooseDate(cuspDates[date]);
        state.ResumeTiming();
        f.cmdProceed->click();
        date = (date + 1) % cuspDates.size();
    }
    f.quiet(state);
}

void BM_CuspReadingBaseline(benchmark::State &state)
{
    Fixture &f = *fixture;
    std::size_t date = 0;
    for (auto _ : state) {
        state.PauseTiming();
        state.ResumeTiming();
        f.setTexts(f.cuspReadings[date], 0);
        date = (date + 1) % cuspDates.size();
    }
    f.quiet(state);
}

// One round trip through Virgo's deities: Next, Next, Back, Back.
void BM_NextBack(benchmark::State &state)
{
    Fixture &f = *fixture;
    f.request(virgo);
    for (auto _ : state) {
        f.cmdNext->click();
        f.cmdNext->click();
        f.cmdBack->click();
        f.cmdBack->click();
    }
    if (f.quiet(state) && f.window.currentReading().DeityCursor != 0)
        state.SkipWithError("the deity cursor did not come back to the first deity");
}

void BM_NextBackBaseline(benchmark::State &state)
{
    Fixture &f = *fixture;
    f.request(virgo);
    const auto &pages = f.virgoDeities;
    for (auto _ : state) {
        f.setTexts(pages[1], 10);
        f.setTexts(pages[2], 10);
        f.setTexts(pages[1], 10);
        f.setTexts(pages[0], 10);
    }
    f.quiet(state);
}

BENCHMARK(BM_Reading);
BENCHMARK(BM_ReadingBaseline);
BENCHMARK(BM_CuspReading);
BENCHMARK(BM_CuspReadingBaseline);
BENCHMARK(BM_NextBack);
BENCHMARK(BM_NextBackBaseline);

} // namespace

// Under callgrind started with --collect-atstart=no: counts the instructions of 120 readings
// (or of filling their pages from the texts worked out beforehand) and nothing else, a figure
// that the machine's load does not move. "reading", "floor", "cusp-reading", "cusp-floor".
int countInstructions(Fixture &f, const QByteArray &what)
{
    const bool cusp = what.startsWith("cusp-");
    const bool reading = what.endsWith("reading");
    const auto &dates = cusp ? cuspDates : birthDates;
    const auto &pages = cusp ? f.cuspReadings : f.readings;
    for (std::size_t i = 0; i < 10 * dates.size(); ++i) {
        const std::size_t date = i % dates.size();
        f.chooseDate(dates[date]);
        CALLGRIND_TOGGLE_COLLECT;
        if (reading)
            f.cmdProceed->click();
        else
            f.setTexts(pages[date], 0);
        CALLGRIND_TOGGLE_COLLECT;
    }
    return f.desktop.messages.isEmpty() ? 0 : 1;
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]).startsWith("--instructions=")) {
        Fixture counted;
        return countInstructions(counted, QByteArray(argv[1]).mid(15));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto owned = std::make_unique<Fixture>();
    fixture = owned.get();
    for (const Page &page : owned->cuspReadings) {
        if (page.note.isEmpty()) {
            qCritical("A cusp date of the benchmark shows no sky note");
            return 1;
        }
    }
    for (const Page &page : owned->readings) {
        if (!page.note.isEmpty()) {
            qCritical("A mid-sign date of the benchmark shows a sky note: %s",
                      qPrintable(page.note));
            return 1;
        }
    }
    if (!owned->desktop.messages.isEmpty()) {
        qCritical("Setting up the readings raised a message: %s",
                  qPrintable(owned->desktop.messages.constFirst().text));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
