#pragma once

#include "main/bannerdraw.h"
#include "main/modromanastrology.h"
#include "main/picturestore.h"

#include <QMainWindow>

#include <array>
#include <utility>

class ClickableLabel;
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
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Controls, named and indexed as the rest of the program addresses them.
    ClickableLabel *Label14 = nullptr;

    QGroupBox *Frame1 = nullptr;
    QLabel *Image1 = nullptr;
    std::array<QLabel *, 5> lblLabel{};
    QLineEdit *txtName = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdProceed = nullptr;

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
    std::array<QLabel *, 30> lblCaption{}; // elements 14 to 17 do not exist
    std::array<QLabel *, 24> lblResult{};
    std::array<TraitsBox *, 2> txtTraits{};
    // Beside the sign, on dates when the sky and the dates of the signs
    // disagree: what the sky did, and a link to the other sign's reading.
    QLabel *lblSkyNote = nullptr;
    ClickableLabel *lblOtherSign = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdNext = nullptr;

    QFrame *fraFullBrand = nullptr;
    ClickableLabel *lblFullBrand = nullptr;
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

    const PictureStore IMG1;
    const PictureStore IMG2;

    // The sign and deities on show.
    modRomanAstrology::Reading reading;

    // Brings one of two overlapping pages or frames in front of the other.
    void bringToFront(QWidget *widget);
    // Brings the banner a start has drawn in front of the other.
    void bringBannerToFront(Banner banner);
    // Shows the line under the frames that belongs to the frame in front: the
    // Roman date under the sun-sign frame, the deity's reason (when there is
    // one) under the deity frame.
    void updatePageNotes();

    // Event handlers.
    void cmdProceed_Click();
    void mnuCalculate_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdBackToMain_Click();
    void TS_Click();
    void lblOtherSign_Click();
    void mnuExit_Click();
    void mnuAbout_Click();

    // The caption label that names the value label lblResult(valueIndex).
    QLabel *captionOf(int valueIndex) const;
    // What a screen reader says for a value label: "<caption>: <value>".
    QString spokenValue(int valueIndex, const QString &value) const;

    // True while a reading request is being handled.
    bool isRequestRunning() const { return requestRunning; }

signals:
    // The window is closing for good (its unload handler): the exit screen takes its place.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    bool ValidateInput();
    // Moves the deity cursor as Next or Back decided, with its message if refused.
    void moveDeityCursor(const DeityStep &step);

    void createMenus();
    void createTopStrip(QWidget *client);
    void createInputPage(QWidget *client);
    void createResultPage(QWidget *client);
    void createSunSignFrame();
    void createSkyNote();
    void createDeityFrame();
    void createBottomStrip(QWidget *client);
    void nameValueLabel(int valueIndex);
    void connectHandlers();
    void createShortcuts();
    void switchResultTab(int step);
    void fitToScreen();
    void setFormTabOrder();
    void updateFocusRing();
    std::pair<std::array<QWidget *, 3>, std::array<QWidget *, 3>> overlappingPairs() const;

    bool requestRunning = false;
    bool closeDeferred = false;

    // The client area, and the scroll area around it on a screen too small for the window.
    QWidget *clientArea = nullptr;
    QScrollArea *clientScroller = nullptr;
};
