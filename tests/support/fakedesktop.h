#pragma once

#include "common/desktop.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QTemporaryDir;

// Stands in for the desktop in tests: records every message and opened
// address, answers questions from a queue, and gives a fixed today and
// scripted random draws, and keeps its single-instance lock in a private
// folder of its own. Make one for the life of one test and hand it to what
// is tested, as main() hands the real desktop to the Program:
//     FakeDesktop desktop;
//     desktop.setNextAnswer(Desktop::Answer::Yes);
//     frmMain window(desktop);
class FakeDesktop : public Desktop
{
public:
    struct Message
    {
        QString text;
        Icon icon;
        Buttons buttons;
        QWidget *parent;
    };

    FakeDesktop();
    ~FakeDesktop() override;

    Answer showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override;
    void openUrl(const QUrl &address, Opened done) override;
    QDate today() override { return todayDate; }
    void seedRandom() override { ++seedCount; }
    double nextRandom() override;
    QString readSetting(const QString &group, const QString &key) override;
    bool writeSetting(const QString &group, const QString &key, const QString &value) override;
    // lockFolderPath when set, otherwise a private temporary folder made on first use.
    QString lockFolder(QString *why) override;
    QDateTime now() override { return clock ? clock() : QDateTime::currentDateTime(); }

    // The answer to the next Yes/No question (No when none is queued).
    void setNextAnswer(Answer answer) { answers.append(answer); }
    // Draws handed out in order; once used up, 0 is drawn.
    void setRandomDraws(const QList<double> &draws) { randomDraws = draws; }

    QList<Message> messages;
    QList<QUrl> openedUrls;
    // What openUrl answers: false as on a desktop with no way to a browser.
    bool openUrlSucceeds = true;
    // Holds the answers back, as an opener that is still running: finishOpening() gives them.
    bool holdOpenings = false;
    // Tells the oldest held opening its outcome, as its opener's end would; false when none
    // is held.
    bool finishOpening(bool opened);
    qsizetype heldOpenings() const { return pendingOpenings.size(); }
    QDate todayDate{2026, 12, 13};
    int seedCount = 0;
    QMap<QString, QString> settings; // "group/key" -> value
    bool settingsWritable = true;
    QString lockFolderPath;
    std::function<QDateTime()> clock; // unset: the real clock

    // Message texts only, handy for QCOMPARE.
    QStringList messageTexts() const;
    // Runs while a message is "on screen" (for example to check what the
    // window shows behind it, or to close the window at that moment).
    std::function<void(const Message &)> onMessage;

private:
    QList<Answer> answers;
    QList<Opened> pendingOpenings;
    QList<double> randomDraws;
    std::unique_ptr<QTemporaryDir> ownLockFolder;
};
