#pragma once

class Desktop;
class QWidget;

namespace modHelp {

// Asks, at most every fifteenth day, whether to look for a newer version: when
// more than fourteen days lie between the date it last asked (or first ran)
// and today, either way. Yes opens the download page. The question and any
// message after it belong to window (nullptr at start-up, before there is one).
void remindOfUpdates(Desktop &desktop, QWidget *window); // UpdateReminder

} // namespace modHelp
