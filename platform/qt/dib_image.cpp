#include "platform/qt/dib_image.h"

#include <QPixmap>
#include <algorithm>
#include <cstdint>

namespace platform::qt {
namespace {

constexpr std::size_t info_header_size = 40;
constexpr std::uint32_t bi_rgb = 0;

std::uint32_t read_u32(const BitmapResource& b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t read_u16(const BitmapResource& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

std::optional<QImage> decode_dib(const BitmapResource& b) {
  if (b.size() < info_header_size) return std::nullopt;
  const std::uint32_t header_size = read_u32(b, 0);
  const auto width = static_cast<std::int32_t>(read_u32(b, 4));
  const auto height = static_cast<std::int32_t>(read_u32(b, 8));
  const std::uint16_t bits = read_u16(b, 14);
  const std::uint32_t compression = read_u32(b, 16);
  const std::uint32_t colours_used = read_u32(b, 32);
  if (header_size < info_header_size || header_size > b.size()) return std::nullopt;
  if (compression != bi_rgb || (bits != 1 && bits != 4 && bits != 8)) return std::nullopt;
  if (width <= 0 || width > 4096 || height == 0 || height < -4096 || height > 4096) return std::nullopt;

  const bool bottom_up = height > 0;
  const int rows = bottom_up ? height : -height;
  const std::uint32_t palette_size = colours_used != 0 ? colours_used : (1u << bits);
  if (palette_size > (1u << bits)) return std::nullopt;
  const std::size_t palette_at = header_size;
  const std::size_t pixels_at = palette_at + 4 * std::size_t{palette_size};
  const std::size_t stride = ((std::size_t(width) * bits + 31) / 32) * 4;
  if (pixels_at + stride * std::size_t(rows) > b.size()) return std::nullopt;

  QList<QRgb> palette;
  for (std::uint32_t i = 0; i < palette_size; ++i) {
    const std::size_t at = palette_at + 4 * i;
    palette.append(qRgb(b[at + 2], b[at + 1], b[at]));  // stored blue, green, red, reserved
  }

  QImage image(width, rows, QImage::Format_RGB32);
  for (int row = 0; row < rows; ++row) {
    const std::size_t line = pixels_at + stride * std::size_t(bottom_up ? rows - 1 - row : row);
    for (int x = 0; x < width; ++x) {
      const std::size_t bit = std::size_t(x) * bits;
      const std::uint8_t byte = b[line + bit / 8];
      const unsigned shift = 8 - bits - bit % 8;
      const unsigned index = (byte >> shift) & ((1u << bits) - 1);
      if (index >= palette_size) return std::nullopt;
      image.setPixel(x, row, palette[static_cast<qsizetype>(index)]);
    }
  }
  return image;
}

QIcon icon_from_resource(const IconResource& icon) {
  std::optional<QImage> image = decode_dib(icon.image);
  if (!image) return {};
  QImage argb = image->convertToFormat(QImage::Format_ARGB32);
  const int bytes_per_row = (argb.width() + 7) / 8;
  if (icon.mask.size() >= std::size_t(bytes_per_row) * std::size_t(argb.height())) {
    for (int y = 0; y < argb.height(); ++y)
      for (int x = 0; x < argb.width(); ++x) {
        const std::uint8_t byte = icon.mask[std::size_t(y * bytes_per_row + x / 8)];
        if (byte & (0x80 >> (x % 8))) argb.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
  }
  return QIcon(QPixmap::fromImage(argb));
}

QIcon application_icon() {
  const IconResource* icon = resources().icon(resources().application_icon);
  return icon ? icon_from_resource(*icon) : QIcon();
}

std::optional<QPixmap> drag_pixmap_from_resource(const CursorResource& cursor) {
  constexpr int side = 32;
  constexpr int row_bytes = side / 8;
  constexpr std::size_t plane_size = row_bytes * side;
  if (cursor.and_plane.size() < plane_size || cursor.xor_plane.size() < plane_size) return std::nullopt;
  // A drag cursor is given to Qt as a bare pixmap, and Qt puts the hot spot
  // of such a cursor at the pixmap's centre, not at its top-left. So the
  // picture sits in a larger transparent pixmap whose centre is the hot
  // spot; for 32 by 32 with the hot spot at 5, 4 that is 54 by 56 with the
  // picture 22, 24 in.
  const int hot_x = std::clamp(cursor.hot_x, 0, side - 1);
  const int hot_y = std::clamp(cursor.hot_y, 0, side - 1);
  const int width = 2 * std::max(hot_x, side - hot_x);
  const int height = 2 * std::max(hot_y, side - hot_y);
  const int left = width / 2 - hot_x;
  const int top = height / 2 - hot_y;
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const std::size_t at = std::size_t(y * row_bytes + x / 8);
      const unsigned bit = 0x80u >> (x % 8);
      const bool and_bit = (cursor.and_plane[at] & bit) != 0;
      const bool xor_bit = (cursor.xor_plane[at] & bit) != 0;
      if (and_bit && !xor_bit) continue;  // the screen shows through
      // A pixmap cannot invert what lies below (AND 1, XOR 1); such a pixel
      // is drawn black, which is what inverting the editor's white page gives.
      const bool white = !and_bit && xor_bit;
      image.setPixel(left + x, top + y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
  return QPixmap::fromImage(image);
}

}  // namespace platform::qt
