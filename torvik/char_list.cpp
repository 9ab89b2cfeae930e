/*
 * Converts between texts and character lists, and reverses lists or splits off an end. Results own
 * their characters, so they stay valid after the argument is gone.
 */
#include "torvik/char_list.h"

namespace torvik {

char_list str_char_list(platform::TextView text) { return char_list(text.begin(), text.end()); }

std::optional<FirstAndRest> str_char_list_first(platform::TextView text) {
  const auto split = platform::split_first(text);
  if (!split) return std::nullopt;
  return FirstAndRest{split->first, str_char_list(split->second)};
}

platform::Text pack(const char_list& list) { return platform::Text(list.begin(), list.end()); }

// For the list "ab" and the accumulator "cd" the result is "bacd": only the list is reversed.
char_list rev(const char_list& list, char_list accumulator) {
  char_list reversed(list.rbegin(), list.rend());
  reversed.insert(reversed.end(), accumulator.begin(), accumulator.end());
  return reversed;
}

char_list reverse(const char_list& list) { return rev(list, {}); }

// "abc" is reversed to "cba" and gives 'c' with the rest "ba".
std::optional<FirstAndRest> reverse_first(const char_list& list) {
  char_list reversed = reverse(list);
  if (reversed.empty()) return std::nullopt;
  return FirstAndRest{reversed.front(), char_list(reversed.begin() + 1, reversed.end())};
}

}  // namespace torvik
