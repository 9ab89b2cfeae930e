// Shows 1251 texts readably in test failure messages.
#pragma once

#include <ostream>
#include <string>

#include "platform/boxes.h"
#include "platform/symbol.h"
#include "platform/text.h"

namespace torvik_test {

// The UTF-8 form of a 1251 text; bytes 1251 lacks show as <0xNN>.
std::string utf8(platform::TextView text);

}  // namespace torvik_test

namespace platform {
void PrintTo(const BoxRecord& box, std::ostream* os);
void PrintTo(const Symbol& symbol, std::ostream* os);
}  // namespace platform
