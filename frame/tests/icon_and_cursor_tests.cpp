// Icon 9012 and cursor 9002.
#include <gtest/gtest.h>

#include "frame/frame.h"
#include "frame/tests/dib_reader.h"

namespace frame {
namespace {

using test::DibReader;
using test::read16;
using test::read32;

// Built on first use from default parameters and then kept to the end of the process, so the tests
// can share it and hold pointers from it.
const platform::ResourceTable& table() {
  static const platform::ResourceTable resources = program_resources(ProgramParams{});
  return resources;
}

// Each row takes 4 bytes, with the leftmost pixel in the highest bit and row 0 first. For x = 5, y
// = 4 that is byte 16, shifted right by 2.
bool bit(const std::vector<std::uint8_t>& plane, int x, int y) {
  return (plane[static_cast<std::size_t>(y) * 4 + x / 8] >> (7 - x % 8)) & 1;
}

TEST(ApplicationIcon, ImageIsA32By32SixteenColourBitmap) {
  const platform::IconResource* icon = table().icon(9012);
  ASSERT_NE(icon, nullptr);
  const auto& image = icon->image;
  // A header of 40 bytes, 16 palette entries of 4 bytes and 32 rows of 16 bytes (two pixels to a
  // byte) make 616. The size is asserted first because the reads below rely on it.
  ASSERT_EQ(image.size(), 40u + 64u + 32u * 16u);
  EXPECT_EQ(read32(image, 0), 40u);
  EXPECT_EQ(read32(image, 4), 32u);
  // The height is the plain 32, not doubled to include a mask, as the mask is stored separately.
  EXPECT_EQ(read32(image, 8), 32u);
  EXPECT_EQ(read16(image, 12), 1u);
  EXPECT_EQ(read16(image, 14), 4u);
  EXPECT_EQ(read32(image, 16), 0u);
  EXPECT_EQ(read32(image, 20), 512u);
  // Palette entries lie in the order blue, green, red, unused. Byte 100 is therefore the blue of
  // entry 15, and byte 46 the red of entry 1.
  EXPECT_EQ(image[40 + 4 * 15 + 0], 0xFF) << "entry 15 is white";
  EXPECT_EQ(image[40 + 4 * 1 + 2], 0x80) << "entry 1 is dark red";
  ASSERT_EQ(icon->mask.size(), 32u * 4u);
}

TEST(ApplicationIcon, MaskMarksTheBlackBackgroundTransparentAndKeepsTheHead) {
  const platform::IconResource* icon = table().icon(9012);
  ASSERT_NE(icon, nullptr);
  const DibReader image(icon->image);
  int opaque = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // A set bit means transparent. The check goes one way only: black pixels inside the head may
      // be opaque.
      if (bit(icon->mask, x, y)) {
        EXPECT_EQ(image.pixel(x, y), 0) << "a transparent pixel is black in the image, " << x << "," << y;
      } else {
        ++opaque;
      }
    }
  }
  EXPECT_TRUE(bit(icon->mask, 0, 0)) << "corners are transparent";
  EXPECT_TRUE(bit(icon->mask, 31, 31));
  EXPECT_FALSE(bit(icon->mask, 16, 16)) << "the middle is the head";
  // More than half of the 1024 pixels, so at least 513, must be opaque; a nearly empty mask would
  // fail.
  EXPECT_GT(opaque, 32 * 32 / 2);
}

TEST(DragCursor, MonochromePlanesWithTheHotSpotOnTheArrowTip) {
  const platform::CursorResource* cursor = table().cursor(9002);
  ASSERT_NE(cursor, nullptr);
  ASSERT_EQ(cursor->and_plane.size(), 32u * 4u);
  ASSERT_EQ(cursor->xor_plane.size(), 32u * 4u);
  // The hot spot must agree with the drawn tip, so the pixel checks below use the same 5, 4.
  EXPECT_EQ(cursor->hot_x, 5);
  EXPECT_EQ(cursor->hot_y, 4);
  // The tip is opaque black; the pixels above and left of it show the screen.
  EXPECT_FALSE(bit(cursor->and_plane, 5, 4));
  EXPECT_FALSE(bit(cursor->xor_plane, 5, 4));
  EXPECT_TRUE(bit(cursor->and_plane, 4, 4));
  EXPECT_TRUE(bit(cursor->and_plane, 5, 3));
}

TEST(DragCursor, HasBlackAndWhiteButNoInvertedPixels) {
  const platform::CursorResource* cursor = table().cursor(9002);
  ASSERT_NE(cursor, nullptr);
  int black = 0, white = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool and_bit = bit(cursor->and_plane, x, y), xor_bit = bit(cursor->xor_plane, x, y);
      // The two bits choose the colour: 0 and 0 black, 0 and 1 white, 1 and 0 the screen, 1 and 1
      // the inverted screen. The last pair must not occur.
      EXPECT_FALSE(and_bit && xor_bit) << x << "," << y;
      // The conditional picks which counter to increase; pixels that show the screen are not
      // counted.
      if (!and_bit) ++(xor_bit ? white : black);
    }
  }
  EXPECT_GT(black, 20);
  EXPECT_GT(white, 20);
}

}  // namespace
}  // namespace frame
