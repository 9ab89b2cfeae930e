// The eighteen toolbar bitmaps, read byte by byte.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "frame/button_glyphs.h"
#include "frame/frame.h"
#include "frame/tests/dib_reader.h"
#include "frame/toolbar_pictures.h"

namespace frame {
namespace {

using test::DibReader;
using test::read16;
using test::read32;

// Checks the bitmaps at two levels. Some tests read raw bytes at fixed offsets: a 40-byte header,
// 64 bytes of palette, then 20 rows of 12 bytes, 344 in all. Others go through DibReader, address
// pixels as they are shown, and compare the raised picture of a button with its pressed one. Both
// kinds draw on one resource table filled on first use. The expected identifiers are written out
// as numbers in the pairs table, so a change to the frame's own constants shows up as a failure.
constexpr int size = 20;
constexpr int last = size - 1;

// Pixel values as stored, independent of the frame's own palette names.
constexpr int k_black = 0, k_dark_grey = 7, k_light_grey = 8, k_white = 15;

// The lambda fills the table once, on the first call; later calls share the same constant table.
const platform::ResourceTable& table() {
  static const platform::ResourceTable resources = [] {
    platform::ResourceTable t;
    add_toolbar_bitmaps(t);
    return t;
  }();
  return resources;
}

// Throws on an unknown identifier, so the test fails with the number in its message instead of
// following a null pointer.
const platform::BitmapResource& bitmap(int id) {
  const auto* found = table().bitmap(id);
  if (!found) throw std::runtime_error("no bitmap " + std::to_string(id));
  return *found;
}

struct Pair {
  const char* button;
  int raised;
  int pressed;
};

// Within a pair the pressed identifier is one below the raised one. The order counts too, because
// the last comparison with the frame's table goes index by index.
const std::array<Pair, 9> pairs = {{
    {"New", 10026, 10025},
    {"Open", 10024, 10023},
    {"Save", 10022, 10021},
    {"Help", 10020, 10019},
    {"Undo", 10018, 10017},
    {"Redo", 10016, 10015},
    {"Cut", 10014, 10013},
    {"Copy", 10012, 10011},
    {"Paste", 10010, 10009},
}};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Pair.
void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.button; }

// Parity of the picture's own coordinates, not of the face or glyph: (2, 2) is white, (3, 2) light
// grey, (3, 3) white again.
bool dithered_white_at(int x, int y) { return (x + y) % 2 == 0; }
int dither(int x, int y) { return dithered_white_at(x, y) ? k_white : k_light_grey; }

// Walks the whole identifier range, so a surplus bitmap is noticed as well as a missing one.
TEST(ToolbarBitmaps, ExactlyTheEighteenIdentifiers) {
  std::set<int> ids;
  // Resource identifiers are 16-bit.
  for (int id = 0; id <= 0xFFFF; ++id)
    if (table().bitmap(id) != nullptr) ids.insert(id);
  std::set<int> expected;
  for (int id = 10009; id <= 10026; ++id) expected.insert(id);
  EXPECT_EQ(ids, expected);
}

class EveryToolbarBitmap : public ::testing::TestWithParam<int> {};

TEST_P(EveryToolbarBitmap, HeaderIsAFortyByteInfoHeaderOfA20By20FourBitPicture) {
  const auto& bytes = bitmap(GetParam());
  // A fatal check, because the offsets read below are sure to lie inside the data only when the
  // size is right: 40 + 16 * 4 + 20 * 12 = 344.
  ASSERT_EQ(bytes.size(), 344u);
  EXPECT_EQ(read32(bytes, 0), 40u) << "biSize";
  EXPECT_EQ(read32(bytes, 4), 20u) << "biWidth";
  EXPECT_EQ(read32(bytes, 8), 20u) << "biHeight, positive: bottom-up";
  EXPECT_EQ(read16(bytes, 12), 1u) << "biPlanes";
  EXPECT_EQ(read16(bytes, 14), 4u) << "biBitCount";
  EXPECT_EQ(read32(bytes, 16), 0u) << "biCompression";
  // Twenty pixels of four bits take 10 bytes, padded to a multiple of four gives 12, and 20 rows
  // of 12 make 240.
  EXPECT_EQ(read32(bytes, 20), 240u) << "biSizeImage";
  EXPECT_EQ(read32(bytes, 24), 0u) << "biXPelsPerMeter";
  EXPECT_EQ(read32(bytes, 28), 0u) << "biYPelsPerMeter";
  EXPECT_EQ(read32(bytes, 32), 0u) << "biClrUsed";
  EXPECT_EQ(read32(bytes, 36), 0u) << "biClrImportant";
}

TEST_P(EveryToolbarBitmap, PaletteIsTheStandardSixteenColoursAsRgbQuads) {
  const auto& bytes = bitmap(GetParam());
  ASSERT_EQ(bytes.size(), 344u);
  // Written as red, green, blue, but stored blue first: entry 1, 0x800000, is the bytes 00 00 80
  // 00. The position in this list is the pixel value, so 7 is dark grey and 8 light grey.
  const std::array<std::uint32_t, 16> rgb = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                             0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    const std::size_t at = 40 + 4 * i;
    EXPECT_EQ(bytes[at + 0], rgb[i] & 0xFF) << "blue of entry " << i;
    EXPECT_EQ(bytes[at + 1], (rgb[i] >> 8) & 0xFF) << "green of entry " << i;
    EXPECT_EQ(bytes[at + 2], (rgb[i] >> 16) & 0xFF) << "red of entry " << i;
    EXPECT_EQ(bytes[at + 3], 0) << "reserved byte of entry " << i;
  }
}

TEST_P(EveryToolbarBitmap, EachRowEndsInTwoZeroPaddingBytes) {
  const auto& bytes = bitmap(GetParam());
  ASSERT_EQ(bytes.size(), 344u);
  for (std::size_t row = 0; row < 20; ++row) {
    // One past the end of the row. Row 0 runs from 104 to 115, which puts its padding at 114 and
    // 115.
    const std::size_t end = 104 + row * 12 + 12;
    EXPECT_EQ(bytes[end - 2], 0) << "stored row " << row;
    EXPECT_EQ(bytes[end - 1], 0) << "stored row " << row;
  }
}

TEST_P(EveryToolbarBitmap, TopAndBottomOutlineRowsAreAllBlack) {
  const auto& bytes = bitmap(GetParam());
  ASSERT_EQ(bytes.size(), 344u);
  // Black is pixel value 0, so a byte holding two black pixels is zero. Both outline rows look
  // alike, which keeps this check independent of the row order.
  for (std::size_t row : {std::size_t{0}, std::size_t{19}})
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(bytes[104 + row * 12 + i], 0) << "stored row " << row;
}

// Range leaves out its end value, so this covers 10009 to 10026.
INSTANTIATE_TEST_SUITE_P(Ids, EveryToolbarBitmap, ::testing::Range(10009, 10027),
                         [](const auto& info) { return std::to_string(info.param); });

// Stored row is 19 minus shown row: shown row 1 starts at 104 + 18 * 12 = 320, shown row 18 at
// 116. The left pixel of a byte sits in the high four bits, so 0x0F is black then white, and 0x70
// is dark grey then black.
TEST(ToolbarBitmaps, RaisedWhiteTopLineIsStoredNextToLastBecauseRowsRunBottomUp) {
  for (const Pair& pair : pairs) {
    const auto& bytes = bitmap(pair.raised);
    ASSERT_EQ(bytes.size(), 344u);
    // Shown row 1: black, 17 white, dark grey, black.
    const std::array<std::uint8_t, 12> top_line = {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0, 0};
    // Shown row 18: black, 18 dark grey, black.
    const std::array<std::uint8_t, 12> bottom_line = {0x07, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x70, 0, 0};
    for (std::size_t i = 0; i < 12; ++i) {
      EXPECT_EQ(bytes[104 + 18 * 12 + i], top_line[i]) << pair.button << ", byte " << i;
      EXPECT_EQ(bytes[104 + 1 * 12 + i], bottom_line[i]) << pair.button << ", byte " << i;
    }
  }
}

class ButtonPair : public ::testing::TestWithParam<Pair> {};

TEST_P(ButtonPair, RaisedHasOutlineLightFromTopLeftShadowBottomRightAndLightGreyFace) {
  const DibReader raised(bitmap(GetParam().raised));
  for (int i = 0; i < size; ++i) {
    EXPECT_EQ(raised.pixel(i, 0), k_black) << i;
    EXPECT_EQ(raised.pixel(i, last), k_black) << i;
    EXPECT_EQ(raised.pixel(0, i), k_black) << i;
    EXPECT_EQ(raised.pixel(last, i), k_black) << i;
  }
  // White stops at 17 while dark grey below runs to 18, so the corners where they would meet, (18,
  // 1) and (1, 18), are dark grey.
  for (int i = 1; i <= 17; ++i) {
    EXPECT_EQ(raised.pixel(i, 1), k_white) << "top line at " << i;
    EXPECT_EQ(raised.pixel(1, i), k_white) << "left line at " << i;
  }
  for (int i = 1; i <= 18; ++i) {
    EXPECT_EQ(raised.pixel(i, 18), k_dark_grey) << "bottom line at " << i;
    EXPECT_EQ(raised.pixel(18, i), k_dark_grey) << "right line at " << i;
  }
  // The face's rim of one pixel stays clear of the glyph.
  for (int i = 2; i <= 17; ++i) {
    EXPECT_EQ(raised.pixel(i, 2), k_light_grey) << i;
    EXPECT_EQ(raised.pixel(i, 17), k_light_grey) << i;
    EXPECT_EQ(raised.pixel(2, i), k_light_grey) << i;
    EXPECT_EQ(raised.pixel(17, i), k_light_grey) << i;
  }
}

TEST_P(ButtonPair, PressedHasOutlineDoubledAlongTopAndLeftAndADitheredFace) {
  const DibReader pressed(bitmap(GetParam().pressed));
  for (int i = 0; i < size; ++i) {
    // Rows and columns 0 and 1 are both black, which is the doubled outline; at the bottom and
    // right a single line remains.
    for (int edge : {0, 1}) {
      EXPECT_EQ(pressed.pixel(i, edge), k_black) << "top, row " << edge << " at " << i;
      EXPECT_EQ(pressed.pixel(edge, i), k_black) << "left, column " << edge << " at " << i;
    }
    EXPECT_EQ(pressed.pixel(i, last), k_black) << i;
    EXPECT_EQ(pressed.pixel(last, i), k_black) << i;
  }
  // Where no glyph lies (the rim two pixels wide), the face alternates white and light grey.
  for (int i = 2; i <= 18; ++i) {
    for (int rim : {2, 3, 18}) {
      EXPECT_EQ(pressed.pixel(i, rim), dither(i, rim)) << i << "," << rim;
      EXPECT_EQ(pressed.pixel(rim, i), dither(rim, i)) << rim << "," << i;
    }
  }
}

// Compares in both directions: the first loop finds glyph pixels that are lost or misplaced, the
// second finds stray pixels in the pressed face.
TEST_P(ButtonPair, PressedGlyphIsTheRaisedOneOnePixelLowerAndFurtherRight) {
  const DibReader raised(bitmap(GetParam().raised));
  const DibReader pressed(bitmap(GetParam().pressed));
  int glyph_pixels = 0;
  // Every glyph pixel of the raised face reappears shifted in the pressed face.
  for (int y = 2; y <= 17; ++y) {
    for (int x = 2; x <= 17; ++x) {
      // Light grey is taken as background. This works because glyph maps contain no light grey,
      // which a later test checks.
      if (raised.pixel(x, y) == k_light_grey) continue;
      ++glyph_pixels;
      EXPECT_EQ(pressed.pixel(x + 1, y + 1), raised.pixel(x, y)) << "raised " << x << "," << y;
    }
  }
  // Without this, two blank faces would pass both loops with nothing compared.
  EXPECT_GT(glyph_pixels, 10) << "a glyph should be there to see";
  // And every pressed pixel that breaks the dither is a shifted raised glyph pixel.
  for (int y = 3; y <= 18; ++y) {
    for (int x = 3; x <= 18; ++x) {
      // A glyph pixel that happens to match the dither, such as white on a white spot, is passed
      // over here; the first loop has already compared it.
      if (pressed.pixel(x, y) == dither(x, y)) continue;
      EXPECT_EQ(raised.pixel(x - 1, y - 1), pressed.pixel(x, y)) << "pressed " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonPair, ::testing::ValuesIn(pairs),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(ToolbarBitmaps, NineButtonsShowNineDifferentGlyphs) {
  std::set<std::vector<std::uint8_t>> raised_pictures;
  // The set keeps one copy of equal byte sequences, so two buttons sharing a glyph would make it
  // smaller than the list of pairs.
  for (const Pair& pair : pairs) raised_pictures.insert(bitmap(pair.raised));
  EXPECT_EQ(raised_pictures.size(), pairs.size());
}

TEST(ToolbarBitmaps, PicturesTableMatchesTheButtonPairs) {
  const auto& pictures = toolbar_button_pictures();
  ASSERT_EQ(pictures.size(), pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Compares characters; a plain equality check on these pointers would compare addresses.
    EXPECT_STREQ(pictures[i].command, pairs[i].button);
    EXPECT_EQ(pictures[i].raised_id, pairs[i].raised);
    EXPECT_EQ(pictures[i].pressed_id, pairs[i].pressed);
  }
}

// A glyph map is 14 by 14 palette letters, and never light grey: that would
// vanish into the raised face.
TEST(ToolbarBitmaps, GlyphMapsAreSquareOfPaletteLettersWithoutTheFaceColour) {
  for (const auto& picture : toolbar_button_pictures()) {
    const PixelMap& glyph = *picture.glyph;
    ASSERT_EQ(glyph.size(), static_cast<std::size_t>(glyph_size)) << picture.command;
    for (std::size_t row = 0; row < glyph.size(); ++row) {
      EXPECT_EQ(glyph[row].size(), static_cast<std::size_t>(glyph_size)) << picture.command << " row " << row;
      for (char letter : glyph[row]) {
        EXPECT_TRUE(is_pixel_letter(letter)) << picture.command << " row " << row << ": '" << letter << "'";
        EXPECT_NE(letter, 'l') << picture.command << " row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace frame
