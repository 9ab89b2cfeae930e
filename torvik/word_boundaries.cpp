#include "torvik/word_boundaries.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/runtime.h"

namespace torvik {
namespace {

// Where the first word ends: at the nearest delimiter, or at the end of the
// text. The text is searched from its front in pieces, each twice as long as
// the one before up to a limit, and the search ends in the first piece that
// holds a delimiter. So it costs about the length of the first word, however
// long the rest of the text is, while a long word is still searched at the
// speed of memchr.
std::size_t end_of_first_word(platform::TextView text) {
  constexpr std::size_t first_piece = 16;
  constexpr std::size_t largest_piece = std::size_t{64} * 1024;
  std::size_t start = 0;
  std::size_t piece = first_piece;
  while (start < text.size()) {
    const std::size_t stop = start + std::min(piece, text.size() - start);
    std::size_t end = stop;
    for (const char d : delimiters)
      if (const void* found = std::memchr(text.data() + start, d, end - start))
        end = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (end != stop) return end;
    start = stop;
    piece = std::min(piece * 2, largest_piece);
  }
  return text.size();
}

// The count after `length` more characters: traps exactly where counting
// them one by one would, once the count passes 2^31-1.
std::int32_t add_length(std::int32_t count, std::size_t length) {
  while (length > 0) {
    const std::size_t piece = std::min<std::size_t>(length, std::numeric_limits<std::int32_t>::max());
    count = platform::add_checked(count, static_cast<std::int32_t>(piece));
    length -= piece;
  }
  return count;
}

}  // namespace

bool member(char c, const char_list& list) {
  for (const char element : list)
    if (platform::code_of(element) == platform::code_of(c)) return true;
  return false;
}

std::int32_t symbol_counter(platform::TextView text) {
  if (text.empty()) return 0;
  return add_length(0, end_of_first_word(text));
}

platform::TextView del_front_space(platform::TextView text) {
  while (true) {
    const auto split = platform::split_first(text);
    if (!split || !member(split->first, delimiters)) return text;
    text = split->second;
  }
}

}  // namespace torvik
