#pragma once

#include "referral/recommendation.h"
#include "windows/keyrepeats.h"

#include <QHash>
#include <QString>
#include <QWidget>

class ClickableLabel;
class Desktop;
class NavyFrame;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The window that takes the main window's place when that closes: a support
// appeal, two links, and a form that recommends the program to a friend by
// opening a prepared address in the browser. Leaving it ends the program:
// the window says so (left()), and the program runs its way out.
class frmExit : public QWidget
{
    Q_OBJECT

public:
    explicit frmExit(Desktop &desktop, QWidget *parent = nullptr);

    // What the last press of "Refer A Friend &Now" took from the form.
    const Recommendation &recommendationValues() const { return recommendation; }

signals:
    // The user left the exit screen, by E&xit or by closing it: the program ends.
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createHeader();
    void createForumLink();
    void createReferralForm();
    // Places a box of the form, which shows its hint until the user types.
    void placeFormBox(QWidget *box, const QString &name, const QRect &rect, const QString &hint);
    void createReferralBoxes();
    void createMessageBox();
    void createCollectionFrame();
    void createTabOrder();

    void drawSupportAppeal();              // Form_Load
    void leave();                          // cmdClose_Click
    void sendRecommendation();             // cmdSubmit_Click
    void openHomePageFromCheckBox();       // Check1_Click
    void openSoftwareDirectory();          // lblGoToHome_Click
    void clearHintOnFocus(QWidget *box);   // FormBox_GotFocus
    void restoreHintOnLeave(QWidget *box); // FormBox_LostFocus
    // Returns true when the key is refused.
    bool refuseBlankKey(QWidget *box, const QString &typed); // EmailBox_KeyPress
    void refuseBlank(QWidget *box);                          // EmailBox_Refuse
    // The two halves of eventFilter: Space on Check1, and the form's boxes.
    bool filterForumKey(QEvent *event);
    bool filterFormBox(QWidget *box, QEvent *event);

    void refuse(const QString &message);
    QString boxText(const QWidget *box) const;
    void setBoxText(QWidget *box, const QString &text);
    QString hintOf(const QWidget *box) const;

    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *cmdClose = nullptr;
    // The refer-a-friend form (frmMain's Frame2 is its result page, another thing).
    NavyFrame *Frame2 = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QPushButton *cmdSubmit = nullptr;
    NavyFrame *Frame6 = nullptr;
    QLabel *Label3 = nullptr;
    ClickableLabel *lblGoToHome = nullptr;

    QHash<const QWidget *, QString> hints;
    KeyRepeats forumKeys; // Space on Check1
    Recommendation recommendation;
    // Set once the user has left, so that the way out closing this window
    // does not leave a second time.
    bool hasLeft = false;

    Desktop &desktop;
};
