// Testing a condition: from the answer memory when it is known, otherwise
// by asking the user once and remembering the answer.
#pragma once

#include "platform/symbol.h"

namespace kundar {

// Holds on a remembered "Да", fails on a remembered "Нет", and otherwise
// asks the user.
bool positive(platform::Symbol subject, platform::Symbol attribute);

// Shows the question box for the condition and remembers the answer;
// holds when the user answers "Да".
bool ask(platform::Symbol subject, platform::Symbol attribute);

}  // namespace kundar
