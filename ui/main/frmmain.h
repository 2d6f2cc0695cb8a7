#pragma once

#include "main/modromanastrology.h"
#include "main/pagerows.h"
#include "main/picturestore.h"
#include "program/bannerdraw.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace modRomanAstrology {
class AtlasLoader;
}
class ClickableLabel;
class Desktop;
struct DeityStep;
class PictureBox;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabBar;
class TraitsBox;

// The main window: the input page, the result page with its two tabbed
// frames, the banner strips and the menu bar.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(Desktop &desktop, QWidget *parent = nullptr);
    ~frmMain() override;

    // The sign and deity image lists, in catalogue order from 1.
    const PictureStore IMG1;
    const PictureStore IMG2;

    // The reading on show: its sign, date and deities.
    const modRomanAstrology::Reading &currentReading() const { return reading; }

    // Shows a page of the reading, every field of it, in the order the page
    // lists them.
    void showSignPage(const modRomanAstrology::SignPage &page);
    void showDeityPage(const modRomanAstrology::DeityPage &page);

    // Brings the banner the draw at start-up chose in front of the other.
    void showBanner(Banner banner);

signals:
    // The window is closing for good (its unload handler): the exit screen takes its place.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls, each with its own name as its objectName (array members as
    // lblResult_11), by which tests and assistive technology find them.
    ClickableLabel *Label14 = nullptr;

    QGroupBox *Frame1 = nullptr;
    QLabel *Image1 = nullptr;
    std::array<QLabel *, 5> lblLabel{};
    QLineEdit *txtName = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdProceed = nullptr;

    // The result page. (The exit screen has a Frame2 of its own: frmExit::Frame2.)
    QFrame *Frame2 = nullptr;
    QTabBar *TS = nullptr;
    QFrame *fraSunSign = nullptr;
    QFrame *fraRoman = nullptr;
    QPushButton *cmdBackToMain = nullptr;
    // Below the sun-sign frame: the birth date as the Romans wrote it and the day's festival.
    QLabel *lblRomanDate = nullptr;
    // Why the deity on show watches over the sign: a line of the deity page,
    // under the frames beside "&Back".
    QLabel *lblDeityReason = nullptr;
    PictureBox *picSunSign = nullptr;
    PictureBox *imgRoman = nullptr;
    // A value of a result page with its caption, made from a row of the page's table.
    struct ValueRow
    {
        QLabel *caption = nullptr;
        QLabel *value = nullptr;
    };
    std::vector<ValueRow> signRows;           // lblCaption_29 down to _20, lblResult_0 to _9
    std::vector<ValueRow> deityRows;          // lblCaption_0 to _13, lblResult_10 to _23
    std::array<QLabel *, 2> traitsCaptions{}; // lblCaption_19 and _18
    std::array<TraitsBox *, 2> txtTraits{};
    // Beside the sign, on dates whose sky leaves room for another sign: what
    // the sky did, a link to the other sign's reading, and one that asks for
    // the hour and place of birth.
    QLabel *lblSkyNote = nullptr;
    ClickableLabel *lblOtherSign = nullptr;
    ClickableLabel *lblBirthHour = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdNext = nullptr;

    QFrame *fraFullBrand = nullptr;
    ClickableLabel *lblFullBrand = nullptr;
    // The co-brand banner of the bottom strip, on the spot of lblFullBrand. Not
    // the About box's frmAbout::lblCoBrand (capital B), a link of its own.
    ClickableLabel *lblCobrand = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuCalculate = nullptr;
    QAction *mnuSep1 = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuSep2 = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuSep3 = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;
    QAction *mnuMakeMoney = nullptr;

    // The sign and deities on show.
    modRomanAstrology::Reading reading;
    // The places of birth, built once, off the window's thread, the first time the hour of
    // birth is asked for, and kept for the next time.
    std::unique_ptr<modRomanAstrology::AtlasLoader> places;

    // Brings one of two overlapping pages or frames in front of the other.
    void bringToFront(QWidget *widget);
    // Shows the line under the frames that belongs to the frame in front: the
    // Roman date under the sun-sign frame, the deity's reason (when there is
    // one) under the deity frame.
    void updatePageNotes();

    // Event handlers.
    void requestReading();         // cmdProceed_Click
    void requestReadingFromMenu(); // mnuCalculate_Click
    void showNextDeity();          // cmdNext_Click
    void showPreviousDeity();      // cmdBack_Click
    void backToInputPage();        // cmdBackToMain_Click
    void showSelectedTab();        // TS_Click
    void readOtherSign();          // lblOtherSign_Click
    void askHourOfBirth();
    void leaveFromMenu(); // mnuExit_Click
    void showAbout();     // mnuAbout_Click

    void prepareInputPage(); // Form_Load
    void fitDateLists();
    bool validateInput(); // ValidateInput
    // Moves the deity cursor as Next or Back decided, with its message if refused.
    void moveDeityCursor(const DeityStep &step);

    void createMenus();
    void createTopStrip(QWidget *client);
    void createInputPage(QWidget *client);
    void createInputPicture();
    void createNameBox();
    void createBirthDateLists();
    void createResultPage(QWidget *client);
    void createResultNotes();
    void createSunSignFrame();
    void createSkyNote();
    void createDeityFrame();
    void createBottomStrip(QWidget *client);
    template<typename Page>
    ValueRow makeValueRow(QWidget *frame, const PageRow<Page> &row, int captionLeft,
                          int captionNumber, int valueNumber);
    template<typename Page>
    void showRows(const std::vector<ValueRow> &rows, std::span<const PageRow<Page>> table,
                  const Page &page);
    // The caption label on the row of a value label.
    // Writes a value label; a screen reader hears it with its caption, as "Element: Fire".
    void setValue(const ValueRow &row, const QString &text);
    void showRomanDate(const modRomanAstrology::MarkedUpLine &line);
    void showSkyNote(const std::optional<modRomanAstrology::SkyNoteLines> &note);
    int placeSkyNote(bool readOtherSign, bool askBirthHour);
    void connectHandlers();
    void createShortcuts();
    void switchResultTab(int step);
    void focusFirstControlOf(QWidget *frame);
    void fitToScreen();
    void setFormTabOrder();
    void updateFocusRing();
    std::pair<std::array<QWidget *, 3>, std::array<QWidget *, 3>> overlappingPairs() const;

    bool requestRunning = false;
    bool closeDeferred = false;

    // The client area, and the scroll area around it on a screen too small for the window.
    QWidget *clientArea = nullptr;
    QScrollArea *clientScroller = nullptr;
    QSize fittedSize;          // the window as it fits its screen, without its frame
    bool frameWatched = false; // placed again once the window manager tells the frame

    Desktop &desktop;
};
