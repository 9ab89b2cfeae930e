/*
 * Checks the one-byte CP1251 texts: how literals become bytes, how the conversion table maps both
 * ways, and how texts are split and joined. The C library's iconv serves as an independent
 * reference for literals and table, so the run needs a C library whose iconv knows CP1251.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

using namespace platform::literals;
using platform::Text;

namespace {

// Goes through code_of because a plain char may be signed, and я would then read as -1 and not
// 255.
std::vector<unsigned> codes(const Text& text) {
  std::vector<unsigned> out;
  for (const char c : text) out.push_back(platform::code_of(c));
  return out;
}

// What the C library's own CP1251 converter makes of one byte: its code
// point, or nothing when it knows no character for the byte.
std::optional<char32_t> libc_cp1251(unsigned char byte) {
  // Naming the byte order keeps iconv from putting a byte order mark before the character.
  iconv_t cd = iconv_open("UTF-32LE", "CP1251");
  // iconv_open reports failure as -1 cast to the handle type, not as null.
  if (cd == reinterpret_cast<iconv_t>(-1)) ADD_FAILURE() << "the C library has no CP1251 converter";
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* in_ptr = in;
  char* out_ptr = reinterpret_cast<char*>(out);
  std::size_t in_left = 1;
  std::size_t out_left = sizeof(out);
  const std::size_t done = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  // One UTF-32 character takes 4 of the 8 output bytes, so anything but 4 left over means that not
  // exactly one character came out.
  if (done == static_cast<std::size_t>(-1) || out_left != 4) return std::nullopt;
  // Puts the bytes together lowest first: the euro sign arrives as AC 20 00 00 and becomes 0x20AC.
  return char32_t{out[0]} | char32_t{out[1]} << 8 | char32_t{out[2]} << 16 | char32_t{out[3]} << 24;
}

// The UTF-8 text converted to 1251 by the C library.
Text libc_to_cp1251(const std::string& utf8) {
  iconv_t cd = iconv_open("CP1251", "UTF-8");
  std::string in = utf8;
  // A character takes one byte in CP1251 and at least one in UTF-8, so the input's size is always
  // enough.
  Text out(in.size(), '\0');
  char* in_ptr = in.data();
  char* out_ptr = out.data();
  std::size_t in_left = in.size();
  std::size_t out_left = out.size();
  iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  // Drops the unused tail: "№1" is 4 bytes in UTF-8 and 2 in CP1251, so 2 of the 4 are cut.
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

TEST(TextLiteral, RussianLiteralBecomes1251Bytes) {
  constexpr auto dog = "собака"_t;
  // Checked while compiling: the size counts CP1251 bytes, 6, not the 12 that the word takes in
  // UTF-8.
  static_assert(dog.size == 6);
  EXPECT_EQ(platform::code_of(dog.bytes[0]), 241u);
}

TEST(TextLiteral, BytesOfLiterals) {
  struct Case {
    Text literal;
    std::vector<unsigned> bytes;
  };
  const Case cases[] = {
      {"А"_t, {192}},
      {"я"_t, {255}},
      {"Ё"_t, {168}},
      {"ё"_t, {184}},
      {"№"_t, {185}},
      {"OK"_t, {'O', 'K'}},
      {"New;New file"_t, {'N', 'e', 'w', ';', 'N', 'e', 'w', ' ', 'f', 'i', 'l', 'e'}},
      {""_t, {}},
      {"Да, ё 5!"_t, {196, 224, ',', ' ', 184, ' ', '5', '!'}},
  };
  for (const Case& c : cases) EXPECT_EQ(codes(c.literal), c.bytes) << c.literal;
}

// The capitals fill 192 to 223 and the small letters 224 to 255 without a gap. Ё and ё lie outside
// these runs, at 168 and 184, so the strings leave them out.
TEST(TextLiteral, WholeAlphabetInCodeOrder) {
  const Text upper = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_t;
  const Text lower = "абвгдежзийклмнопрстуфхцчшщъыьэюя"_t;
  ASSERT_EQ(upper.size(), 32u);
  ASSERT_EQ(lower.size(), 32u);
  for (unsigned i = 0; i < 32; ++i) {
    EXPECT_EQ(platform::code_of(upper[i]), 192 + i);
    EXPECT_EQ(platform::code_of(lower[i]), 224 + i);
  }
}

TEST(TextLiteral, AgreesWithTheCLibrary) {
  const std::string utf8 = "Экспертная система, базирующаяся на логике: «Ёё» — №1";
  const Text ours = "Экспертная система, базирующаяся на логике: «Ёё» — №1"_t;
  EXPECT_EQ(ours, libc_to_cp1251(utf8));
}

TEST(Cp1251, TableAgreesWithTheCLibrary) {
  // Starts at 1 because to_unicode answers 0 for a byte without a character, and byte 0 could not
  // be told from that.
  for (unsigned b = 1; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t ours = platform::cp1251::to_unicode(byte);
    const auto theirs = libc_cp1251(byte);
    if (theirs) {
      EXPECT_EQ(ours, *theirs) << "byte " << b;
    } else {
      EXPECT_EQ(ours, 0u) << "byte " << b << " has no character";
    }
  }
}

TEST(Cp1251, EveryAssignedByteRoundTrips) {
  int assigned = 0;
  for (unsigned b = 1; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t cp = platform::cp1251::to_unicode(byte);
    if (b == 0x98) {
      EXPECT_EQ(cp, 0u) << "0x98 is the one byte without a character";
      continue;
    }
    ++assigned;
    EXPECT_EQ(platform::cp1251::from_unicode(cp), std::optional<unsigned char>(byte)) << "byte " << b;
  }
  // Bytes 1 to 255 are 255 values; without 0x98 there are 254. The count shows that the loop
  // really tried them all.
  EXPECT_EQ(assigned, 254);
}

TEST(Cp1251, FromUnicodeIsTheInverseOfTheTable) {
  // Tries each code point below 0x10000, then samples the rest in steps of 0x1001, whose low
  // digits change from one sample to the next.
  for (char32_t cp = 1; cp <= 0x10FFFF; cp += cp < 0x10000 ? 1 : 0x1001) {
    if (const auto byte = platform::cp1251::from_unicode(cp)) {
      EXPECT_EQ(platform::cp1251::to_unicode(*byte), cp) << std::hex << static_cast<unsigned>(cp);
    }
  }
  struct Missing {
    char32_t cp;
    const char* what;
  };
  // The last entry matters because a converter that passed unknown code points through would
  // return byte 0x98, which has no character.
  for (const Missing m : {Missing{0x2192, "arrow"}, Missing{0x1F415, "dog emoji"}, Missing{0x00E9, "e acute"},
                          Missing{0x0098, "the C1 control at 0x98"}})
    EXPECT_FALSE(platform::cp1251::from_unicode(m.cp)) << m.what;
  EXPECT_EQ(platform::cp1251::from_unicode(0x20AC), std::optional<unsigned char>(0x88)) << "the euro sign";
}

TEST(TextPrimitives, SplittingAndJoining) {
  EXPECT_FALSE(platform::split_first(""));
  const Text hedgehog = "ёж"_t;  // the views below point into it
  const auto first = platform::split_first(hedgehog);
  ASSERT_TRUE(first);
  EXPECT_EQ(platform::code_of(first->first), 184u);
  EXPECT_EQ(Text(first->second), Text("ж"_t));

  const Text ab = "аб"_t;
  // Asking for more characters than there are gives no value rather than a shorter piece, while
  // asking for 0 is valid and leaves the whole text as the rest.
  EXPECT_FALSE(platform::split_front(ab, 3));
  const auto none = platform::split_front(ab, 0);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->first, "");
  EXPECT_EQ(Text(none->second), Text("аб"_t));

  const auto ya = platform::split_first("я"_t);
  ASSERT_TRUE(ya);
  EXPECT_EQ(ya->first, platform::char_of(255)) << "the first character, as its byte";
  EXPECT_EQ(platform::char_of(256 + 192), platform::char_of(192)) << "only the low byte counts";
  EXPECT_EQ(platform::concat("Да"_t, "Нет"_t), Text("ДаНет"_t));
}
