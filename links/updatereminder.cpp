#include "links/updatereminder.h"

#include "common/desktop.h"
#include "links/modhelp.h"
#include "settings/reminderdate.h"

using namespace Qt::StringLiterals;

namespace modHelp {

namespace {

const QString SettingsSection = u"Settings"_s;
const QString DurationKey = u"Duration"_s;

// More days than this either way between the stored date and today bring the question back.
constexpr qint64 QuietDays = 14;

void rememberToday(Desktop &desktop)
{
    // A store that cannot be written is not the user's problem: the next
    // start simply finds the old value and decides again.
    desktop.writeSetting(SettingsSection, DurationKey, formatReminderDate(desktop.today()));
}

} // namespace

void remindOfUpdates(Desktop &desktop, QWidget *window)
{
    const QString stored = desktop.readSetting(SettingsSection, DurationKey);

    // First start, or a value that is not our date: start counting from today
    // without asking, so an unreadable value cannot silence the reminder for good.
    const std::optional<QDate> lastShown = parseReminderDate(stored);
    if (!lastShown) {
        rememberToday(desktop);
        return;
    }

    const qint64 days = desktop.today().daysTo(*lastShown);
    if (days >= -QuietDays && days <= QuietDays)
        return;

    const Desktop::Answer answer = desktop.showMessage(
        window,
        u"There maybe an update to this software available"_s + QChar(13)
            + u"Do you want to check for an update?"_s,
        Desktop::Icon::Information, Desktop::Buttons::YesNo);

    // Written before the browser starts, so the question is not asked again
    // on the next start even if the user never comes back from the page.
    rememberToday(desktop);

    if (answer == Desktop::Answer::Yes)
        openWebPage(desktop, window, DownloadPage);
}

} // namespace modHelp
