#include "about/frmabout.h"

#include "assets/programicon.h"
#include "common/clickablelabel.h"
#include "common/colours.h"
#include "common/desktop.h"
#include "common/fittedwindow.h"
#include "common/focusring.h"
#include "common/fonts.h"
#include "common/twips.h"
#include "common/windows.h"
#include "links/modhelp.h"
#include "program/version.h"
#include "web/licences.h"

#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QColor White(255, 255, 255);
const QColor LightYellow(255, 255, 128);
// A pale cyan: the box's cyan links of old read at 4.1 : 1 on its amber, this at 4.6 : 1.
const QColor LinkCyan(192, 255, 255);

QLabel *addLabel(QWidget *parent, const QString &name, const QRect &rect, const QString &text,
                 const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

ClickableLabel *addLink(QWidget *parent, const QString &name, const QRect &rect,
                        const QString &text)
{
    auto *link = new ClickableLabel(parent);
    link->setObjectName(name);
    link->setText(text);
    link->setGeometry(rect);
    link->setFont(verdana(8.25, false, true));
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(link, LinkCyan);
    return link;
}

} // namespace

frmAbout::frmAbout(Desktop &desktop, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , desktop(desktop)
{
    setObjectName(u"frmAbout"_s);
    setWindowTitle(QString(ProgramTitle));
    setWindowIcon(programIcon());
    // A row taller than it was drawn, for the licences under the rule.
    setFixedSize(twipsSize(6195, 3720));
    setFont(verdana(8.25));

    paintBackground(this, WindowAmber);

    createTitle();
    createParagraphs();
    createLinks();
    createButton();
    createLicences();

    // On a screen too small for it, the box fits and its content scrolls.
    new ScreenFitter(this, WindowAmber);
    FocusRing::follow(this);
}

void frmAbout::createTitle()
{
    picIcon = new QLabel(this);
    picIcon->setObjectName(u"picIcon"_s);
    picIcon->setGeometry(twipsRect(90, 120, 480, 480));
    picIcon->setPixmap(windowIcon().pixmap(picIcon->size()));
    picIcon->setAccessibleName(u"Orvanta icon"_s);

    Label2 = addLabel(this, u"Label2"_s, twipsRect(750, 120, 3375, 270), QString(ProgramTitle),
                      verdana(12, true), White);
}

void frmAbout::createParagraphs()
{
    Label1 = addLabel(this, u"Label1"_s, twipsRect(750, 390, 5385, 975),
                      u"Orvanta finds the Roman deity who watches over you from your zodiac "
                      "sign, and helps you understand your own personality through that "
                      "deity's attributes: planet, colors, symbols, gems, family and legend."_s,
                      verdana(8.25), LightYellow);
    Label1->setWordWrap(true);

    Label3 = addLabel(this, u"Label3"_s, twipsRect(90, 1920, 6045, 585),
                      u"Do you run a web site? Get a fully branded edition of Orvanta, with "
                      "your own name, logo and web address, to give away to your visitors."_s,
                      verdana(8.25, true), White);
    Label3->setWordWrap(true);

    // The towns of the hour-of-birth dialog are GeoNames', whose licence (CC BY 4.0) asks
    // for this credit wherever the data is used.
    // A row of its own under the licences.
    lblDataCredit = addLabel(this, u"lblDataCredit"_s, twipsRect(90, 3420, 6015, 210),
                             u"Towns of birth from GeoNames (geonames.org), CC BY 4.0"_s,
                             verdana(8.25), White);
}

void frmAbout::createLinks()
{
    lblHomePage = addLink(this, u"lblHomePage"_s, twipsRect(2085, 1365, 4050, 195),
                          u"Click here to visit "_s + QString(modHelp::MainSite));
    connect(lblHomePage, &ClickableLabel::clicked, this, &frmAbout::openHomePage);

    lblCoBrand = addLink(this, u"lblCoBrand"_s, twipsRect(3840, 2505, 2295, 195),
                         u"Click here for more details"_s);
    connect(lblCoBrand, &ClickableLabel::clicked, this, &frmAbout::openFullyBrandedPage);
}

void frmAbout::createButton()
{
    // The rule runs from just left of the window to well past its right edge,
    // so it always spans the whole width.
    Line2 = new QFrame(this);
    Line2->setObjectName(u"Line2"_s);
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    Line2->setGeometry(
        QRect(QPoint(twips(-60), twips(2910)), QPoint(twips(7200), twips(2910) + 1)));

    cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdOK->setGeometry(twipsRect(5070, 3000, 1065, 362));
    cmdOK->setFont(verdana(8.25, true));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::closeBox);
    // The box opens with the keyboard on OK, not on a link that was made before it.
    cmdOK->setFocus();
}

// Under the rule, left of OK: what the program and its works are under, the name of each
// licence a link to its text (Debian's copy where there is one, else the licence's page).
void frmAbout::createLicences()
{
    lblLicence = addLabel(this, u"lblLicence"_s, twipsRect(90, 3000, 0, 0), u"Free software:"_s,
                          verdana(8.25), White);
    lblWorksCaption = addLabel(this, u"lblWorksCaption"_s, twipsRect(90, 3210, 0, 0),
                               u"Pictures and texts:"_s, verdana(8.25), White);
    lblProgramLicence = addLink(this, u"lblProgramLicence"_s, twipsRect(0, 3000, 0, 0),
                                QString(modHelp::ProgramLicence.name));
    lblWorksLicence = addLink(this, u"lblWorksLicence"_s, twipsRect(0, 3210, 0, 0),
                              QString(modHelp::WorksLicence.name));
    // The two names in a column after the longer caption.
    int links = 0;
    for (QLabel *caption : {lblLicence, lblWorksCaption}) {
        caption->adjustSize();
        links = std::max(links, caption->geometry().right() + 1 + twips(90));
    }
    const std::pair<ClickableLabel *, const modHelp::Licence *> licences[] = {
        {lblProgramLicence, &modHelp::ProgramLicence}, {lblWorksLicence, &modHelp::WorksLicence}};
    for (const auto &[link, licence] : licences) {
        link->adjustSize();
        link->move(links, link->y());
        link->setToolTip(QString(licence->title));
        link->setAccessibleDescription(u"The licence's text: "_s + QString(licence->title));
        connect(link, &ClickableLabel::clicked, this, [this, licence] { openLicence(*licence); });
    }
    lblLicence->setBuddy(lblProgramLicence);
    lblWorksCaption->setBuddy(lblWorksLicence);
    // The links follow the button in the Tab order, top to bottom.
    QWidget::setTabOrder(cmdOK, lblHomePage);
    QWidget::setTabOrder(lblHomePage, lblCoBrand);
    QWidget::setTabOrder(lblCoBrand, lblProgramLicence);
    QWidget::setTabOrder(lblProgramLicence, lblWorksLicence);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // OK is the cancel button too: Esc presses it rather than rejecting on its own.
    if (event->matches(QKeySequence::Cancel)) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::closeBox()
{
    accept();
}

void frmAbout::openHomePage()
{
    modHelp::openWebPage(desktop, this, modHelp::HomePage);
}

void frmAbout::openFullyBrandedPage()
{
    modHelp::openWebPage(desktop, this, modHelp::FullyBrandedPage);
}

void frmAbout::openLicence(const modHelp::Licence &licence)
{
    modHelp::openAddress(desktop, this,
                         modHelp::licenceText(licence, QCoreApplication::applicationDirPath()));
}

void showAboutBox(Desktop &desktop, QWidget *parent)
{
    // Built for this showing and gone when it returns: nothing carries over.
    frmAbout box(desktop, parent);
    box.setWindowModality(Qt::ApplicationModal);
    centreOnScreen(&box);
    box.exec();
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_frmabout.cpp"
