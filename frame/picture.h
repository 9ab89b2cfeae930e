// A 16-colour picture in memory, addressed top-down, and its stored form.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/palette.h"
#include "frame/pixel_map.h"
#include "platform/resources.h"

namespace frame {

class Picture {
 public:
  Picture(int width, int height, Colour fill = black);

  int width() const { return width_; }
  int height() const { return height_; }

  Colour at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, Colour colour) { pixels_[index(x, y)] = colour; }

  // Paints the map's opaque pixels with its top-left corner at (left, top).
  void draw(const PixelMap& map, int left, int top);

  // A device-independent bitmap: BITMAPINFOHEADER, the standard palette as
  // RGBQUADs, then 4-bit pixels, rows bottom-up, each padded to 4 bytes.
  platform::BitmapResource to_dib() const;

 private:
  int index(int x, int y) const { return y * width_ + x; }
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

}  // namespace frame
