#include "desktop.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSettings>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

Desktop *installed = nullptr;

QRandomGenerator &generator()
{
    static QRandomGenerator instance;
    return instance;
}

QSettings userSettings()
{
    // ~/.config/Orvanta/Orvanta.conf, whatever the application object says.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Orvanta"_s, u"Orvanta"_s);
}

} // namespace

Desktop &Desktop::current()
{
    static SystemDesktop system;
    return installed ? *installed : system;
}

void Desktop::setCurrent(Desktop *desktop)
{
    installed = desktop;
}

Desktop::Answer SystemDesktop::showMessage(QWidget *parent, const QString &text, Icon icon,
                                           Buttons buttons)
{
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    u"Orvanta"_s, text,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    box.setWindowModality(Qt::ApplicationModal);
    const int pressed = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool SystemDesktop::openUrl(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}

QDate SystemDesktop::today()
{
    return QDate::currentDate();
}

void SystemDesktop::seedRandom()
{
    generator().seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

double SystemDesktop::nextRandom()
{
    return generator().generateDouble();
}

QString SystemDesktop::readSetting(const QString &group, const QString &key)
{
    QSettings settings = userSettings();
    settings.beginGroup(group);
    return settings.value(key).toString();
}

bool SystemDesktop::writeSetting(const QString &group, const QString &key, const QString &value)
{
    QSettings settings = userSettings();
    settings.beginGroup(group);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}
