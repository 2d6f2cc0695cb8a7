#include "modhelp.h"

namespace modHelp {

void UpdateReminder()
{
}

} // namespace modHelp
