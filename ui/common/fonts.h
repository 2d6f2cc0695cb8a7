#pragma once

#include <QFont>

// Verdana where the desktop has it; DejaVu Sans, its close cousin, elsewhere.
QFont verdana(qreal pointSize, bool bold = false, bool underline = false);
