// Shows 1251 texts readably in test failure messages, and small text checks
// that tests in every folder use.
#pragma once

#include <ostream>
#include <string>

#include "platform/boxes.h"
#include "platform/symbol.h"
#include "platform/text.h"

namespace platform::testing {

// The UTF-8 form of a 1251 text; bytes 1251 lacks show as <0xNN>.
std::string utf8(TextView text);

// Whether `part` occurs anywhere in `text`.
inline bool contains(TextView text, TextView part) { return text.find(part) != TextView::npos; }

}  // namespace platform::testing

namespace platform {
void PrintTo(const BoxRecord& box, std::ostream* os);
void PrintTo(const Symbol& symbol, std::ostream* os);
}  // namespace platform
