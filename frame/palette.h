// The standard 16-colour palette of the frame's pictures, in its stored order.
#pragma once

#include <array>
#include <cstdint>

namespace frame {

enum Colour : std::uint8_t {
  black,
  dark_red,
  dark_green,
  dark_yellow,
  dark_blue,
  dark_magenta,
  dark_cyan,
  dark_grey,
  light_grey,
  red,
  green,
  yellow,
  blue,
  magenta,
  cyan,
  white,
};

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
};

inline constexpr std::array<Rgb, 16> standard_palette = {{
    {0x00, 0x00, 0x00},  // black
    {0x80, 0x00, 0x00},  // dark red
    {0x00, 0x80, 0x00},  // dark green
    {0x80, 0x80, 0x00},  // dark yellow
    {0x00, 0x00, 0x80},  // dark blue
    {0x80, 0x00, 0x80},  // dark magenta
    {0x00, 0x80, 0x80},  // dark cyan
    {0x80, 0x80, 0x80},  // dark grey
    {0xC0, 0xC0, 0xC0},  // light grey
    {0xFF, 0x00, 0x00},  // red
    {0x00, 0xFF, 0x00},  // green
    {0xFF, 0xFF, 0x00},  // yellow
    {0x00, 0x00, 0xFF},  // blue
    {0xFF, 0x00, 0xFF},  // magenta
    {0x00, 0xFF, 0xFF},  // cyan
    {0xFF, 0xFF, 0xFF},  // white
}};

}  // namespace frame
