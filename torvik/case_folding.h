// The program's own lower-casing: only А..Я, Ё and A..Z fold; every other
// byte, the other Cyrillic capitals of 1251 included, stays as it is.
#pragma once

#include "platform/text.h"
#include "torvik/char_list.h"

namespace torvik {

// The lower-case form of one character.
char fold_char(char c);

char_list upper_lower_cyr_convers(const char_list& list);
platform::Text upper_lower_cyr(platform::TextView text);

}  // namespace torvik
