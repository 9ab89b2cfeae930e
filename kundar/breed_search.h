// The search over the rule base.
#pragma once

#include <optional>

#include "platform/symbol.h"

namespace kundar {

// Whether the dog has the coat type; any other value fails and asks nothing.
bool it_is(platform::Symbol coat_type);

// The breed of the first rule whose tests all hold, or nothing.
std::optional<platform::Symbol> dog_is();

}  // namespace kundar
