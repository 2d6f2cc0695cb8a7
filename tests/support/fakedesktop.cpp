#include "support/fakedesktop.h"

#include <QTemporaryDir>

FakeDesktop::FakeDesktop() = default;

FakeDesktop::~FakeDesktop() = default;

QString FakeDesktop::lockFolder(QString *why)
{
    if (!lockFolderPath.isEmpty())
        return lockFolderPath;
    if (!ownLockFolder)
        ownLockFolder = std::make_unique<QTemporaryDir>(); // made 0700
    if (!ownLockFolder->isValid()) {
        if (why)
            *why = ownLockFolder->errorString();
        return QString();
    }
    return ownLockFolder->path();
}

Desktop::Answer FakeDesktop::showMessage(QWidget *parent, const QString &text, Icon icon,
                                         Buttons buttons)
{
    const Message message{text, icon, buttons, parent};
    messages.append(message);
    if (onMessage)
        onMessage(message);
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return answers.isEmpty() ? Answer::No : answers.takeFirst();
}

void FakeDesktop::openUrl(const QUrl &address, Opened done)
{
    openedUrls.append(address);
    if (holdOpenings)
        pendingOpenings.append(std::move(done));
    else
        done(openUrlSucceeds);
}

bool FakeDesktop::finishOpening(bool opened)
{
    if (pendingOpenings.isEmpty())
        return false;
    const Opened done = pendingOpenings.takeFirst();
    done(opened);
    return true;
}

double FakeDesktop::nextRandom()
{
    return randomDraws.isEmpty() ? 0.0 : randomDraws.takeFirst();
}

QString FakeDesktop::readSetting(const QString &group, const QString &key)
{
    return settings.value(group + u'/' + key);
}

bool FakeDesktop::writeSetting(const QString &group, const QString &key, const QString &value)
{
    if (!settingsWritable)
        return false;
    settings.insert(group + u'/' + key, value);
    return true;
}

QStringList FakeDesktop::messageTexts() const
{
    QStringList texts;
    for (const Message &message : messages)
        texts.append(message.text);
    return texts;
}
