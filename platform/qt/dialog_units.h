// Dialog units: templates are laid out in quarters of the dialog font's
// average character width and eighths of its height.
#pragma once

#include <QFont>
#include <QRect>

namespace platform::qt {

struct DialogBaseUnits {
  int x = 0;  // average width of "A".."Z", "a".."z", rounded
  int y = 0;  // font height
};

DialogBaseUnits dialog_base_units(const QFont& font);

// A template rectangle in pixels: x * bx / 4, y * by / 8, rounded.
QRect dialog_rect_to_pixels(const DialogBaseUnits& units, int x, int y, int width, int height);

}  // namespace platform::qt
