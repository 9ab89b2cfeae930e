#include "torvik/case_folding.h"

namespace torvik {
namespace {

struct FoldRow {
  unsigned low, high;  // inclusive range of codes
  unsigned shift;      // added to fold a code of the range
};

// Tried in order; a code in none of the ranges stays.
constexpr FoldRow fold_table[] = {
    {192, 223, 32},  // А..Я to а..я
    {168, 168, 16},  // Ё to ё
    {65, 90, 32},    // A..Z to a..z
};

// Every character of the sequence folded, in place of the original.
template <class Chars>
Chars folded(Chars chars) {
  for (char& c : chars) c = fold_char(c);
  return chars;
}

}  // namespace

char fold_char(char c) {
  const unsigned code = platform::code_of(c);
  for (const FoldRow& row : fold_table)
    if (row.low <= code && code <= row.high) return platform::char_of(static_cast<long>(code + row.shift));
  return c;
}

char_list upper_lower_cyr_convers(const char_list& list) { return folded(list); }

platform::Text upper_lower_cyr(platform::TextView text) { return folded(platform::Text(text)); }

}  // namespace torvik
