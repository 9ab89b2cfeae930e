// The rule base: two coat rules and eight breed rules, as data.
#pragma once

#include <vector>

#include "kundar/condition.h"
#include "platform/symbol.h"

namespace kundar {

// A coat type holds when its one condition holds.
struct CoatRule {
  platform::Symbol coat_type;
  Condition condition;
};

// A breed fits when its coat type holds and then each feature, left to right.
struct BreedRule {
  platform::Symbol breed;
  platform::Symbol coat_type;
  std::vector<Condition> features;
};

// In the order they are tried.
const std::vector<CoatRule>& coat_rules();
const std::vector<BreedRule>& breed_rules();

}  // namespace kundar
