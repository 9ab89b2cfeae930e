// Lists of characters and the few operations on them that case folding and
// the overview are built from.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace torvik {

using char_list = std::vector<char>;

// A first element and the rest: the shape a non-empty list is matched against.
struct FirstAndRest {
  char first;
  char_list rest;
};

// The characters of a text, in order.
char_list str_char_list(platform::TextView text);
// The first character and the list of the others; nothing for the empty text.
std::optional<FirstAndRest> str_char_list_first(platform::TextView text);

// The text of the characters, in list order.
platform::Text pack(const char_list& list);

// The list in reverse order followed by the accumulator.
char_list rev(const char_list& list, char_list accumulator);
char_list reverse(const char_list& list);
// The last character of the list and the reversal of the others; nothing for
// the empty list.
std::optional<FirstAndRest> reverse_first(const char_list& list);

}  // namespace torvik
