/*
 * Makes the program's icon from one letter map, read twice: once painted into a picture for the
 * colour image, once scanned for the transparency mask. Since both come from the same map, an edit
 * to the drawing keeps them in step.
 */
#include "frame/application_icon.h"

#include "frame/picture.h"
#include "frame/pixel_map.h"

namespace frame {
namespace {

// Transparent pixels are black in the image and set in the mask.
const PixelMap dog_head = {
    "................................",
    "................................",
    ".........kkkkkkkkkkkkkk.........",
    "......kkkrrrwwwwwwwwrrrkkk......",
    "....kkrrrrrrwwwwwwwwrrrrrrkk....",
    "...krrrrrrrwwwwwwwwwwrrrrrrrk...",
    "..krrrrrrrwwwwwwwwwwwwrrrrrrrk..",
    "..krrrrrrwwwwwwwwwwwwwwrrrrrrk..",
    ".krrrrrrrwwwwwwwwwwwwwwrrrrrrrk.",
    ".krrrrrrwwwwwwwwwwwwwwwwrrrrrrk.",
    ".krrrrrrwwwkkwwwwwwkkwwwrrrrrrk.",
    ".krrrrrrwwkkkkwwwwkkkkwwrrrrrrk.",
    ".krrrrrrwwkkwkwwwwkkwkwwrrrrrrk.",
    ".krrrrrrwwwkkwwwwwwkkwwwrrrrrrk.",
    ".krrrrrrwwwwwwwwwwwwwwwwrrrrrrk.",
    ".krrrrrrwwwwwwwwwwwwwwwwrrrrrrk.",
    "..krrrrrwwwwwwwwwwwwwwwwrrrrrk..",
    "..krrrrwwwwwwwwwwwwwwwwwwrrrrk..",
    "...krrrwwwwwwkkkkkkwwwwwwrrrk...",
    "....kkkwwwwwkkkkkkkkwwwwwkkk....",
    "......kwwwwwkkkkkkkkwwwwwk......",
    "......kwwwwwwkkkkkkwwwwwwk......",
    "......kwwwwwwwwkkwwwwwwwwk......",
    "......kwwwwwwwwkkwwwwwwwwk......",
    ".......kwwwwwkkwwkkwwwwwk.......",
    ".......kwwwwwwwkkwwwwwwwk.......",
    "........kwwwwwwRRwwwwwwk........",
    ".........kwwwwwRRwwwwwk.........",
    "..........kkwwwRRwwwkk..........",
    "............kkkkkkkk............",
    "................................",
    "................................",
};

// One bit a pixel, leftmost pixel in the high bit, rows top-down.
std::vector<std::uint8_t> transparency_mask(const PixelMap& map) {
  // One bit for each of 32 * 32 pixels makes 128 bytes, all opaque at first.
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(icon_size) * icon_size / 8, 0);
  // The map is indexed unchecked, so it needs 32 rows of 32 letters. The pixel at x = 8, y = 2 is
  // transparent and sets bit 0x80 of byte 2 * 4 + 1 = 9.
  for (int y = 0; y < icon_size; ++y)
    for (int x = 0; x < icon_size; ++x)
      if (!colour_of_letter(map[y][x])) mask[y * (icon_size / 8) + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
  return mask;
}

}  // namespace

platform::IconResource application_icon_resource() {
  // The black fill matters: draw skips transparent letters, so those pixels keep it.
  Picture image(icon_size, icon_size, black);
  image.draw(dog_head, 0, 0);
  return {image.to_dib(), transparency_mask(dog_head)};
}

}  // namespace frame
