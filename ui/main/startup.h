#pragma once

// The program's start: runs before the event loop and reports whether the
// program goes on running (false: a second copy, or no main window).
bool StartUp();
