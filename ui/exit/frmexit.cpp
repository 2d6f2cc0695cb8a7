#include "exit/frmexit.h"

#include "common/accessibleroles.h"
#include "common/clickablelabel.h"
#include "common/colours.h"
#include "common/desktop.h"
#include "common/fittedwindow.h"
#include "common/focusring.h"
#include "common/fonts.h"
#include "common/twips.h"
#include "exit/exittexts.h"
#include "exit/navyframe.h"
#include "links/modhelp.h"
#include "program/version.h"
#include "referral/formtext.h"
#include "referral/referralcheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QValidator>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

template<typename Widget>
Widget *place(Widget *widget, const QString &name, const QRect &rect)
{
    widget->setObjectName(name);
    widget->setGeometry(rect);
    return widget;
}

// What a form box takes, however it comes (typed, pasted, dropped, from an
// input method): at most limit UTF-16 units, what goes beyond cut between
// whole characters, never inside one; and in an e-mail box no blank or
// control character of any kind. The box's hint, which the program puts
// there itself, stays acceptable.
class FormBoxRule : public QValidator
{
public:
    FormBoxRule(QLineEdit *box, int limit, bool noBlanks)
        : QValidator(box)
        , limit(limit)
        , noBlanks(noBlanks)
        , hint(box->text())
        , accepted(box->text())
    { }

    State validate(QString &input, int &pos) const override
    {
        if (noBlanks && input != hint && holdsBlankOrControl(input)) {
            refusedBlank = true;
            return Invalid;
        }
        // The box's own length limit would cut after any UTF-16 unit, half
        // a character included; the limit is kept here instead.
        const FittedEdit fitted = fitEditToLimit(accepted, input, pos, limit);
        input = fitted.text;
        pos = int(fitted.cursor);
        accepted = input;
        return Acceptable;
    }

    // True once after an edit was refused for a blank.
    bool takeRefusal() const { return std::exchange(refusedBlank, false); }

private:
    int limit;
    bool noBlanks;
    QString hint;
    mutable QString accepted; // the box's text as last let through
    mutable bool refusedBlank = false;
};

// Keeps a multi-line box to at most limit UTF-16 units: what goes beyond is
// cut, between whole characters, from the end of what was just typed or
// pasted, as a one-line box does.
void limitLength(QPlainTextEdit *box, int limit)
{
    QTextDocument *document = box->document();
    QObject::connect(document, &QTextDocument::contentsChange, box,
                     [document, limit](int position, int, int added) {
                         const qsizetype excess = document->toPlainText().size() - limit;
                         if (excess <= 0 || added <= 0)
                             return;
                         const int end = position + added;
                         QTextCursor cut(document);
                         cut.setPosition(position);
                         cut.setPosition(end, QTextCursor::KeepAnchor);
                         const qsizetype kept = wholeCharactersThatFit(
                             cut.selectedText(), std::max<qsizetype>(added - excess, 0));
                         cut.setPosition(position + int(kept));
                         cut.setPosition(end, QTextCursor::KeepAnchor);
                         cut.removeSelectedText();
                     });
}

} // namespace

frmExit::frmExit(Desktop &desktop, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::WindowStaysOnTopHint)
    , desktop(desktop)
{
    installAccessibleRoles(); // a window with its title, not a bare pane
    setObjectName(u"frmExit"_s);
    setWindowTitle(QString(ProgramTitle));
    setFixedSize(twipsSize(11115, 4725));

    // White with black writing, whatever the desktop's colours.
    paintBackground(this, Qt::white, Qt::black);

    createHeader();
    createForumLink();
    createReferralForm();
    createCollectionFrame();
    createTabOrder();

    drawSupportAppeal();

    // Centred on show; on a screen too small for it, the window fits and the form scrolls.
    new ScreenFitter(this, Qt::white);
    FocusRing::follow(this);
}

void frmExit::createHeader()
{
    Picture1 = place(new QLabel(this), u"Picture1"_s, twipsRect(360, 120, 540, 540));
    // The 64-pixel icon, marked as double density, stays sharp where one pixel is two.
    QPixmap logo(devicePixelRatioF() > 1.0 ? u":/icons/orvanta-64.png"_s
                                           : u":/icons/orvanta-32.png"_s);
    if (devicePixelRatioF() > 1.0)
        logo.setDevicePixelRatio(2.0);
    Picture1->setPixmap(logo);
    Picture1->setAccessibleName(u"Orvanta logo"_s);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = place(new QLabel(QString(ProgramTitle), this), u"Label1"_s,
                   twipsRect(1080, 240, 4110, 435));
    Label1->setFont(verdana(18));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Black on the window's own white, whatever colours the desktop uses.
    setTextColour(Label1, Qt::black);

    Label2 = place(new QLabel(this), u"Label2"_s, twipsRect(120, 840, 6975, 1095));
    Label2->setFont(verdana(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setAutoFillBackground(false);
    setTextColour(Label2, Qt::black);
}

void frmExit::createForumLink()
{
    Check1 = place(new QCheckBox(exitTexts::ForumInvitation.toString(), this), u"Check1"_s,
                   twipsRect(30, 2040, 7185, 555));
    Check1->setFont(verdana(9));
    Check1->setCursor(Qt::PointingHandCursor);
    setTextColour(Check1, Qt::blue);
    connect(Check1, &QCheckBox::clicked, this, &frmExit::openHomePageFromCheckBox);
    Check1->installEventFilter(this); // a held Space opens the page once

    cmdClose = place(new QPushButton(u"E&xit"_s, this), u"cmdClose"_s,
                     twipsRect(6000, 2760, 1245, 375));
    cmdClose->setFont(verdana(8.25));
    connect(cmdClose, &QPushButton::clicked, this, &frmExit::leave);
}

void frmExit::createReferralForm()
{
    Frame2 = place(new NavyFrame(exitTexts::ReferAFriend.toString(), this), u"Frame2"_s,
                   twipsRect(120, 3240, 7065, 1455));
    createReferralBoxes();
    createMessageBox();

    cmdSubmit = place(new QPushButton(u"Refer A Friend &Now"_s, Frame2), u"cmdSubmit"_s,
                      twipsRect(1920, 1080, 3375, 285));
    cmdSubmit->setFont(verdana(8.25));
    connect(cmdSubmit, &QPushButton::clicked, this, &frmExit::sendRecommendation);
}

void frmExit::placeFormBox(QWidget *box, const QString &name, const QRect &rect,
                           const QString &hint)
{
    place(box, name, rect);
    box->setFont(verdana(8.25));
    // White boxes on the navy form, as the window's white is the desktop's whatever its colours.
    setBoxColours(box, Qt::black, Qt::white);
    hints.insert(box, hint);
    // The hint is only there until the user types: a screen reader names the box by it.
    box->setAccessibleName(hint);
    box->installEventFilter(this);
}

void frmExit::createReferralBoxes()
{
    txtName = new QLineEdit(u"Your Name"_s, Frame2);
    placeFormBox(txtName, u"txtName"_s, twipsRect(85, 360, 3375, 285), u"Your Name"_s);
    txtEmail = new QLineEdit(u"Your Email Address"_s, Frame2);
    placeFormBox(txtEmail, u"txtEmail"_s, twipsRect(3600, 360, 3375, 285), u"Your Email Address"_s);
    txtFriendName = new QLineEdit(u"Friend's Name"_s, Frame2);
    placeFormBox(txtFriendName, u"txtFriendName"_s, twipsRect(85, 720, 3375, 285),
                 u"Friend's Name"_s);
    txtFriendEmail = new QLineEdit(u"Friend's Email Address"_s, Frame2);
    placeFormBox(txtFriendEmail, u"txtFriendEmail"_s, twipsRect(3600, 720, 3375, 285),
                 u"Friend's Email Address"_s);

    for (QLineEdit *name : {txtName, txtFriendName})
        name->setValidator(new FormBoxRule(name, LongestName, false));
    for (QLineEdit *email : {txtEmail, txtFriendEmail}) {
        auto *rule = new FormBoxRule(email, LongestEmail, true);
        email->setValidator(rule);
        // A blank that arrives other than by a key press (a paste, a drop) is
        // refused as a typed one is, once the box has put its text back.
        connect(email, &QLineEdit::inputRejected, this, [this, email, rule] {
            if (rule->takeRefusal())
                QMetaObject::invokeMethod(
                    this, [this, email] { refuseBlank(email); }, Qt::QueuedConnection);
        });
    }
}

void frmExit::createMessageBox()
{
    // Placed below the frame's bottom edge, so it is never seen, and an
    // untouched form sends its text. A box nobody can see takes no focus and
    // is not offered to a screen reader: nobody types into it blind.
    txtMessage = new QPlainTextEdit(u"Your Message\r\n"_s, Frame2);
    placeFormBox(txtMessage, u"txtMessage"_s, twipsRect(4800, 3600, 1815, 495), u"Your Message"_s);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    txtMessage->setFocusPolicy(Qt::NoFocus);
    txtMessage->hide();
    limitLength(txtMessage, LongestMessage);
}

void frmExit::createCollectionFrame()
{
    Frame6 = place(new NavyFrame(exitTexts::CollectionHeading.toString(), this), u"Frame6"_s,
                   twipsRect(7320, 120, 3735, 4575));

    Label3 = place(new QLabel(exitTexts::CollectionParagraph.toString(), Frame6), u"Label3"_s,
                   twipsRect(120, 360, 3495, 3855));
    Label3->setFont(verdana(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(Label3, Qt::white);

    lblGoToHome = place(new ClickableLabel(Frame6), u"lblGoToHome"_s,
                        twipsRect(75, 4250, 3585, 210));
    lblGoToHome->setText(exitTexts::CollectionInvitation.toString());
    lblGoToHome->setFont(verdana(8.25, true, true));
    lblGoToHome->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(lblGoToHome, Qt::yellow);
    connect(lblGoToHome, &ClickableLabel::clicked, this, &frmExit::openSoftwareDirectory);
}

void frmExit::createTabOrder()
{
    const std::array<QWidget *, 8> order{txtName,    txtEmail,  txtFriendName, txtFriendEmail,
                                         txtMessage, cmdSubmit, Check1,        cmdClose};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    QWidget::setTabOrder(cmdClose, lblGoToHome);
    // Escape leaves, as E&xit does.
    auto *leave = new QShortcut(QKeySequence::Cancel, this);
    connect(leave, &QShortcut::activated, cmdClose, &QPushButton::click);
    // The form's hints stay readable until the user moves into the form.
    cmdClose->setFocus();
}

void frmExit::drawSupportAppeal()
{
    desktop.seedRandom();
    const double r = desktop.nextRandom();
    const int k = std::clamp(int(std::floor(4 * r)), 0, int(exitTexts::SupportAppeals.size()) - 1);
    Label2->setText(exitTexts::SupportAppeals[std::size_t(k)].toString());
}

void frmExit::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (hasLeft)
        return;
    hasLeft = true;
    emit left();
}

void frmExit::leave()
{
    hasLeft = true;
    emit left();
}

void frmExit::sendRecommendation()
{
    recommendation.name = trimBlanks(txtName->text());
    recommendation.email = trimBlanks(txtEmail->text());
    recommendation.message = trimBlanks(boxText(txtMessage));
    recommendation.friendName = trimBlanks(txtFriendName->text());
    recommendation.friendEmail = trimBlanks(txtFriendEmail->text());
    const ReferralRefusal refusal = checkReferral(recommendation);
    if (refusal == ReferralRefusal::BlankInAddress) {
        // As for a typed blank, and the keyboard goes to the box that holds it.
        const bool own = recommendation.email != hintOf(txtEmail)
            && holdsBlankOrControl(recommendation.email);
        return refuseBlank(own ? txtEmail : txtFriendEmail);
    }
    if (refusal != ReferralRefusal::None)
        return refuse(referralRefusalMessage(refusal));

    // Without a browser the user is told, and the form keeps what was typed.
    modHelp::openAddress(desktop, this, recommendationAddress(recommendation));
}

void frmExit::openHomePageFromCheckBox()
{
    // A link, not a setting: it never stays checked.
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false);
    modHelp::openWebPage(desktop, this, modHelp::HomePage);
}

void frmExit::openSoftwareDirectory()
{
    modHelp::openWebPage(desktop, this, modHelp::SoftwareDirectoryPage);
}

bool frmExit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Check1)
        return filterForumKey(event);
    auto *box = qobject_cast<QWidget *>(watched);
    if (!box || !hints.contains(box))
        return QWidget::eventFilter(watched, event);
    return filterFormBox(box, event);
}

bool frmExit::filterForumKey(QEvent *event)
{
    // The check box opens its page on the release of Space; the
    // release of each repeat of a held Space would open it again.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (const auto *key = static_cast<QKeyEvent *>(event); key->key() == Qt::Key_Space)
            return !forumKeys.isFreshPress(key->key(), key->isAutoRepeat(), key->timestamp());
        break;
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        forumKeys.noteRelease(key->key(), key->isAutoRepeat(), key->timestamp());
        break;
    }
    case QEvent::FocusOut: forumKeys.forget(); break;
    default: break;
    }
    return QWidget::eventFilter(Check1, event);
}

bool frmExit::filterFormBox(QWidget *box, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: clearHintOnFocus(box); break;
    case QEvent::FocusOut: {
        // A context menu or another window taking the keyboard for a moment
        // does not move the user out of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            restoreHintOnLeave(box);
        break;
    }
    case QEvent::KeyPress:
        if ((box == txtEmail || box == txtFriendEmail)
            && refuseBlankKey(box, static_cast<QKeyEvent *>(event)->text()))
            return true;
        break;
    default: break;
    }
    return QWidget::eventFilter(box, event);
}

void frmExit::clearHintOnFocus(QWidget *box)
{
    if (trimBlanks(boxText(box)) == hintOf(box))
        setBoxText(box, QString());
}

void frmExit::restoreHintOnLeave(QWidget *box)
{
    if (trimBlanks(boxText(box)).isEmpty())
        setBoxText(box, hintOf(box));
}

bool frmExit::refuseBlankKey(QWidget *box, const QString &typed)
{
    // Only what the box would insert: Tab still moves on, Return still submits.
    if (typed.isEmpty() || !typed.at(0).isPrint() || !holdsBlankOrControl(typed))
        return false;
    refuseBlank(box);
    return true;
}

void frmExit::refuseBlank(QWidget *box)
{
    refuse(u"Email Address Cannot Contain Space"_s);
    box->setFocus();
}

void frmExit::refuse(const QString &message)
{
    desktop.showMessage(this, message, Desktop::Icon::Critical, Desktop::Buttons::Ok);
}

QString frmExit::boxText(const QWidget *box) const
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    // The message box reads like a Windows text box: its line breaks are
    // CR LF, so the starting text comes back as "Your Message\r\n".
    if (const auto *lines = qobject_cast<const QPlainTextEdit *>(box))
        return lines->toPlainText().replace(u'\n', u"\r\n"_s);
    return QString();
}

void frmExit::setBoxText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *lines = qobject_cast<QPlainTextEdit *>(box))
        lines->setPlainText(text);
}

QString frmExit::hintOf(const QWidget *box) const
{
    return hints.value(box);
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_frmexit.cpp"
