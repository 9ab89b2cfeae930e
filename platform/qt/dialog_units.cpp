/*
 * Measures a font into base units, then scales template rectangles by them with rounding.
 */
#include "platform/qt/dialog_units.h"

#include <QFontMetrics>

namespace platform::qt {
namespace {

// a * b / c rounded to the nearest, the window system's MulDiv.
int mul_div(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  // Halves round away from zero: 7 * 6 / 4 is (42 + 2) / 4 = 11, and -7 gives -11.
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogBaseUnits dialog_base_units(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabet_width =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // 52 letters over 26 is twice the average, so adding 1 and halving rounds it: 338 gives 13, then
  // 7.
  return DialogBaseUnits{(alphabet_width / 26 + 1) / 2, metrics.height()};
}

QRect dialog_rect_to_pixels(const DialogBaseUnits& units, int x, int y, int width, int height) {
  // Position and size round separately, so adjoining rectangles can end up a pixel apart or
  // overlap.
  return QRect(mul_div(x, units.x, 4), mul_div(y, units.y, 8), mul_div(width, units.x, 4),
               mul_div(height, units.y, 8));
}

}  // namespace platform::qt
