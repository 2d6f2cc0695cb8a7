#pragma once

namespace modHelp {

// Asks, at most every fifteenth day, whether to look for a newer version: when
// more than fourteen days lie between the date it last asked (or first ran)
// and today, either way. Yes opens the download page.
void UpdateReminder();

} // namespace modHelp
