// Pictures written in the source as rows of palette letters.
//
//   k black   r dark red  g dark green  y dark yellow  b dark blue
//   m dark magenta  c dark cyan  d dark grey  l light grey
//   R red  G green  Y yellow  B blue  M magenta  C cyan  w white
//   . transparent
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frame/palette.h"

namespace frame {

using PixelMap = std::vector<std::string_view>;

inline constexpr std::string_view palette_letters = "krgybmcdlRGYBMCw";
inline constexpr char transparent_letter = '.';

// The colour a letter stands for; nothing for the transparent letter or a
// letter that is not in the palette.
constexpr std::optional<Colour> colour_of_letter(char letter) {
  const auto at = palette_letters.find(letter);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<Colour>(at);
}

constexpr bool is_pixel_letter(char letter) {
  return letter == transparent_letter || palette_letters.find(letter) != std::string_view::npos;
}

}  // namespace frame
