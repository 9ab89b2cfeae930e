// Fonts of the toolbox: family, style bits and size in points.
#pragma once

#include <QFont>

namespace platform::qt {

// The font made from the toolbox's family code (1 System, 2 Courier New,
// 3 Times New Roman, 4 Arial), style bits (1 bold, 2 italic, 4 underline)
// and size; System at 10 points, plain, when that font cannot be made.
QFont toolbox_font(int family, int style, int points);

// The System font at 10 points, plain.
QFont toolbox_fallback_font();

}  // namespace platform::qt
