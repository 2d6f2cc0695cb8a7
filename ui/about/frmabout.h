#pragma once

#include <QDialog>

class ClickableLabel;
class Desktop;
namespace modHelp {
struct Licence;
}
class QFrame;
class QLabel;
class QPushButton;

// The About box: the program's name, what it does, the branded-edition offer,
// two links, the licences with their texts one link away, and OK. It keeps
// nothing: every showing is built afresh.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(Desktop &desktop, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createTitle();
    void createParagraphs();
    void createLinks();
    void createButton();
    void createLicences();

    void closeBox();             // cmdOK_Click
    void openHomePage();         // lblHomePage_Click
    void openFullyBrandedPage(); // lblCoBrand_Click
    void openLicence(const modHelp::Licence &licence);

    QLabel *picIcon = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    ClickableLabel *lblHomePage = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lblDataCredit = nullptr;
    // The About box's "more details" link; the main window's banner is lblCobrand.
    ClickableLabel *lblCoBrand = nullptr;
    QFrame *Line2 = nullptr;
    QPushButton *cmdOK = nullptr;
    // Under the rule: the licences, each name a link to its text.
    QLabel *lblLicence = nullptr;
    ClickableLabel *lblProgramLicence = nullptr;
    QLabel *lblWorksCaption = nullptr;
    ClickableLabel *lblWorksLicence = nullptr;

    Desktop &desktop;
};

// Shows a new About box modal to the whole program, centred on the screen,
// and returns once it has closed and is gone.
void showAboutBox(Desktop &desktop, QWidget *parent = nullptr);
