#pragma once

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>

#include <functional>

class QUrl;
class QWidget;

// Everything the program does to the world outside its own windows goes
// through here: message boxes, opening web addresses, the settings store,
// today's date, random draws and the lock against a second copy. There is no
// program-wide one: main() makes a SystemDesktop and hands it to the Program,
// which hands it on to every window it makes, and each window to what it opens.
// Tests hand in a double that records what was asked and answers for the user.
class Desktop
{
public:
    enum class Icon { Critical, Information };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    // How long an opener that has not ended is waited for before the address counts as handed on.
    static constexpr int OpenerGraceMs = 5000;

    Desktop();
    virtual ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // A modal message box with the caption "Orvanta"; returns the button pressed.
    virtual Answer showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons)
        = 0;
    // Whether an address reached a browser: false when there was no way to one, or the
    // opener failed (xdg-open's exit 1 to 4: no handler, the action failed; or a crash).
    using Opened = std::function<void(bool opened)>;
    // Hands the address to the desktop's default handler and returns at once; done is told
    // once, on the event loop: at once when the address cannot be handed on at all, otherwise
    // when the opener ends, or once it has run on for OpenerGraceMs (a browser that is its own
    // opener). true says nothing about whether the page then loads.
    virtual void openUrl(const QUrl &address, Opened done) = 0;
    virtual QDate today() = 0;
    virtual void seedRandom() = 0;
    // A draw r with 0 <= r < 1.
    virtual double nextRandom() = 0;
    // An absent key reads as the empty text.
    virtual QString readSetting(const QString &group, const QString &key) = 0;
    // Returns false when the store could not be written; callers carry on.
    virtual bool writeSetting(const QString &group, const QString &key, const QString &value) = 0;
    // The folder the single-instance lock lives in; empty, with why said,
    // when there is none to be had.
    virtual QString lockFolder(QString *why) = 0;
    // The clock the lock tells a lock just being made from one left over by.
    virtual QDateTime now() = 0;
};

// The base folders the environment names (XDG_CONFIG_HOME, XDG_RUNTIME_DIR and
// their kin, TMPDIR) as the base-directory rules want them, and PATH, where the
// web opener is found, alike: one that is not a full path is ignored, taken
// out of the environment (a list keeps its full paths) with one line on stderr,
// so that neither the program nor Qt puts anything below whatever folder the
// program was started from. HOME likewise, with the account's own home folder in
// its place. Call it first thing, before Qt reads them.
void ignoreRelativeBaseFolders();

// The real thing: QMessageBox, xdg-open, QSettings, QDate, QRandomGenerator,
// the user's private runtime folder and the system clock.
class SystemDesktop : public Desktop
{
public:
    Answer showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override;
    void openUrl(const QUrl &address, Opened done) override;
    QDate today() override;
    void seedRandom() override;
    double nextRandom() override;
    QString readSetting(const QString &group, const QString &key) override;
    bool writeSetting(const QString &group, const QString &key, const QString &value) override;
    QString lockFolder(QString *why) override;
    QDateTime now() override;

private:
    // This desktop's own: seedRandom() seeds it, nextRandom() draws from it.
    QRandomGenerator generator;
};
