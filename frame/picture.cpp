/*
 * Keeps a picture as one colour index per pixel and serialises it as an uncompressed 4-bit bitmap.
 * Maps are painted in first with draw; to_dib then writes header, palette and pixel rows in that
 * fixed order, through helpers that append little-endian numbers.
 */
#include "frame/picture.h"

#include <cstddef>

namespace frame {
namespace {

constexpr std::uint32_t info_header_size = 40;

void put16(platform::BitmapResource& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(platform::BitmapResource& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

// Rounds a row up to whole 32-bit words: 14 pixels are 56 bits, which take 2 words or 8 bytes.
std::size_t row_stride(int width) { return ((static_cast<std::size_t>(width) * 4 + 31) / 32) * 4; }

}  // namespace

Picture::Picture(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

// There is no clipping: the opaque pixels must fall inside the picture, as set does not check its
// indexes.
void Picture::draw(const PixelMap& map, int left, int top) {
  for (std::size_t row = 0; row < map.size(); ++row) {
    for (std::size_t column = 0; column < map[row].size(); ++column) {
      if (auto colour = colour_of_letter(map[row][column]))
        set(left + static_cast<int>(column), top + static_cast<int>(row), *colour);
    }
  }
}

platform::BitmapResource Picture::to_dib() const {
  const std::size_t stride = row_stride(width_);
  const auto image_size = static_cast<std::uint32_t>(stride * height_);

  platform::BitmapResource out;
  out.reserve(info_header_size + standard_palette.size() * 4 + image_size);

  put32(out, info_header_size);
  put32(out, static_cast<std::uint32_t>(width_));
  put32(out, static_cast<std::uint32_t>(height_));  // positive: rows are stored bottom-up
  put16(out, 1);                                     // planes
  put16(out, 4);                                     // bits per pixel
  put32(out, 0);                                     // no compression
  put32(out, image_size);
  put32(out, 0);  // horizontal resolution
  put32(out, 0);  // vertical resolution
  put32(out, 0);  // colours used: all of the bit depth
  put32(out, 0);  // important colours: all

  // RGBQUAD order is blue, green, red, then a reserved zero. A pixel's value indexes this table,
  // so it must keep the order of Colour.
  for (const Rgb& colour : standard_palette) {
    out.push_back(colour.blue);
    out.push_back(colour.green);
    out.push_back(colour.red);
    out.push_back(0);
  }

  for (int y = height_ - 1; y >= 0; --y) {
    std::size_t written = 0;
    for (int x = 0; x < width_; x += 2) {
      const auto high = static_cast<std::uint8_t>(at(x, y) << 4);
      // The left pixel takes the high half of the byte; an odd width leaves the last low half
      // zero.
      const auto low = static_cast<std::uint8_t>(x + 1 < width_ ? at(x + 1, y) : 0);
      out.push_back(static_cast<std::uint8_t>(high | low));
      ++written;
    }
    // A 14-pixel row writes 7 bytes and gets 1 of padding.
    for (; written < stride; ++written) out.push_back(0);
  }
  return out;
}

}  // namespace frame
