#pragma once

class QIcon;

// The program icon in every size we ship up to largestSize pixels, for title
// bars and the About box. The X11 window system is handed every size an icon
// offers as soon as the window is created, so a main window asks only for the
// sizes title bars and task switchers use.
// The pictures themselves are resources of this library: ":/pictures/..." and ":/icons/...".
QIcon programIcon(int largestSize = 256);
