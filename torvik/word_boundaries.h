// Where a word of a request ends: at one of thirteen delimiters, or at the
// end of the text. Every other byte, tab and "?" included, belongs to a word.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "torvik/char_list.h"

namespace torvik {

// The delimiters: space, LF, CR, ! " # $ ( ) , - . ;
inline const char_list delimiters = {' ', '\n', '\r', '!', '"', '#', '$', '(', ')', ',', '-', '.', ';'};

// Whether c occurs in the list (compared by unsigned code).
bool member(char c, const char_list& list);

// The number of characters in front of the first delimiter; 0 when the text
// is empty or begins with a delimiter. Raises run-time error 1031 past 2^31-1.
std::int32_t symbol_counter(platform::TextView text);

// The text without its leading delimiters: a tail of the given text itself.
platform::TextView del_front_space(platform::TextView text);

}  // namespace torvik
