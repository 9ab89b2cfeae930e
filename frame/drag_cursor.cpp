/*
 * Turns a letter drawing of the drag pointer into the two one-bit planes of a monochrome cursor.
 * Each letter decides one bit in each plane, and together the two bits select black, white or
 * see-through.
 */
#include "frame/drag_cursor.h"

#include <string_view>
#include <vector>

namespace frame {
namespace {

// k black, w white, . transparent (the screen shows through).
const std::vector<std::string_view> drag_arrow = {
    "................................",
    "................................",
    "................................",
    "................................",
    ".....k..........................",
    ".....kk.........................",
    ".....kwk........................",
    ".....kwwk.......................",
    ".....kwwwk......................",
    ".....kwwwwk.....................",
    ".....kwwwwwk....................",
    ".....kwwwwwwk...................",
    ".....kwwwwwwwk..................",
    ".....kwwwwwwwwk.................",
    ".....kwwwwwkkkkk................",
    ".....kwwkwwk....................",
    ".....kwk.kwwk...................",
    ".....kk..kwwk...................",
    ".....k....kwwk..................",
    "..........kwwk..................",
    "...........kk...................",
    "........k.k.k.k.k.k.k...........",
    "................................",
    "........k...........k...........",
    "................................",
    "........k...........k...........",
    "................................",
    "........k.k.k.k.k.k.k...........",
    "................................",
    "................................",
    "................................",
    "................................",
};

}  // namespace

// Black: AND 0, XOR 0. White: AND 0, XOR 1. Transparent: AND 1, XOR 0.
platform::CursorResource drag_cursor_resource() {
  // Eight pixels share a byte, so a row takes 4 bytes and a plane 128.
  constexpr std::size_t row_bytes = cursor_size / 8;
  platform::CursorResource cursor;
  // Both planes start at zero, which already means black; the loop only has to mark the white and
  // transparent pixels.
  cursor.and_plane.assign(row_bytes * cursor_size, 0);
  cursor.xor_plane.assign(row_bytes * cursor_size, 0);
  for (int y = 0; y < cursor_size; ++y) {
    for (int x = 0; x < cursor_size; ++x) {
      // The leftmost pixel is the high bit. The white pixel at x = 6, y = 6 gives bit 0x02 in byte
      // 6 * 4 + 0 = 24.
      const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
      const std::size_t at = y * row_bytes + x / 8;
      switch (drag_arrow[y][x]) {
        case 'w': cursor.xor_plane[at] |= bit; break;
        case '.': cursor.and_plane[at] |= bit; break;
        // Covers k, and would turn a mistyped letter black as well.
        default: break;
      }
    }
  }
  // The hot spot is the arrow's topmost black pixel, so moving the drawing means changing these
  // constants too.
  cursor.hot_x = drag_cursor_hot_x;
  cursor.hot_y = drag_cursor_hot_y;
  return cursor;
}

}  // namespace frame
