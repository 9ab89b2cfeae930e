// Texts of the system: byte strings in code page 1251.
//
// Everything outside platform/ holds its texts as these bytes; only the
// screen side of the platform turns them into Unicode and back. Russian
// literals stay readable in the source and become 1251 bytes at compile
// time through the _t literal.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

using Text = std::string;           // owned 1251 bytes
using TextView = std::string_view;  // a view into 1251 bytes

// The unsigned code of a character, 0..255.
constexpr unsigned code_of(char c) { return static_cast<unsigned char>(c); }
// The character whose code is the low byte of n.
constexpr char char_of(long n) { return static_cast<char>(static_cast<unsigned char>(n & 0xFF)); }

namespace cp1251 {

// Unicode code point of every 1251 byte from 0x80 up; 0 marks the one
// unassigned byte (0x98).
inline constexpr std::array<char16_t, 128> high_half = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The code point that a 1251 byte stands for (0 for the unassigned 0x98).
constexpr char32_t to_unicode(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{high_half[byte - 0x80]};
}

// The 1251 byte of a code point, or nothing when 1251 lacks it.
constexpr std::optional<unsigned char> from_unicode(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  if (cp > 0xFFFF) return std::nullopt;
  for (std::size_t i = 0; i < high_half.size(); ++i)
    if (high_half[i] != 0 && high_half[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// A UTF-8 string literal fixed at compile time.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

// The 1251 bytes of a literal; never longer than its UTF-8 form.
template <std::size_t N>
struct Literal {
  char bytes[N]{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes, size}; }
  constexpr operator std::string_view() const { return view(); }
  operator Text() const { return Text(view()); }
};

// Decodes one UTF-8 sequence starting at s[i]; advances i.
template <std::size_t N>
consteval char32_t decode_utf8(const char (&s)[N], std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](std::size_t k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) throw "malformed UTF-8 in a text literal";
    return char32_t{b & 0x3Fu};
  };
  char32_t cp = 0;
  if (b0 < 0x80) {
    cp = b0;
    i += 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    cp = (char32_t{b0 & 0x1Fu} << 6) | cont(1);
    i += 2;
  } else if ((b0 & 0xF0) == 0xE0) {
    cp = (char32_t{b0 & 0x0Fu} << 12) | (cont(1) << 6) | cont(2);
    i += 3;
  } else {
    throw "a text literal holds a character outside code page 1251";
  }
  return cp;
}

template <Utf8Literal S>
consteval auto encode() {
  constexpr std::size_t n = sizeof(S.bytes);
  Literal<n> out{};
  std::size_t i = 0;
  while (i + 1 < n) {  // the last byte is the literal's NUL
    const char32_t cp = decode_utf8(S.bytes, i);
    const auto byte = from_unicode(cp);
    if (!byte) throw "a text literal holds a character outside code page 1251";
    out.bytes[out.size++] = static_cast<char>(*byte);
  }
  return out;
}

// One static copy of each literal's bytes, so that a view of a literal
// never dangles, whatever temporary it came from.
template <Utf8Literal S>
inline constexpr auto stored = encode<S>();

}  // namespace cp1251

namespace literals {
// "собака"_t: the 1251 bytes of a readable UTF-8 literal, made at compile time.
template <cp1251::Utf8Literal S>
consteval const auto& operator""_t() {
  return cp1251::stored<S>;
}
}  // namespace literals

// The text primitives.

// The first character and the rest (a view, no copy); nothing for the empty text.
constexpr std::optional<std::pair<char, TextView>> split_first(TextView t) {
  if (t.empty()) return std::nullopt;
  return std::pair<char, TextView>{t.front(), t.substr(1)};
}

// The first n characters as a new text and the rest; nothing when t is shorter.
inline std::optional<std::pair<Text, TextView>> split_front(TextView t, std::size_t n) {
  if (t.size() < n) return std::nullopt;
  return std::pair<Text, TextView>{Text(t.substr(0, n)), t.substr(n)};
}

// A new text: the given texts one after the other.
template <class... Parts>
  requires(sizeof...(Parts) >= 2 && (std::convertible_to<const Parts&, TextView> && ...))
Text concat(const Parts&... parts) {
  Text out;
  out.reserve((TextView(parts).size() + ...));
  (out.append(TextView(parts)), ...);
  return out;
}

}  // namespace platform
