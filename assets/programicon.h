#pragma once

class QIcon;

// The program icon in every size we ship, for title bars and the About box.
// The pictures themselves are resources of this library: ":/pictures/..." and ":/icons/...".
QIcon programIcon();
