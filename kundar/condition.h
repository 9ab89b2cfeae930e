// A fact about the dog that the user confirms or denies: subject and attribute.
#pragma once

#include "platform/symbol.h"

namespace kundar {

struct Condition {
  platform::Symbol subject;
  platform::Symbol attribute;
  bool operator==(const Condition&) const = default;
};

}  // namespace kundar
