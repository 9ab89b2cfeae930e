// The fixed knowledge of the logic-based consultation: a two-level tree of
// rules from "собака" through the coat types down to the breeds, the texts of
// the conditions asked about, and the topics of the overview.
#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

#include "platform/symbol.h"

namespace torvik {

using rule_number = std::int32_t;
using cond_number = std::int32_t;
using category = platform::Symbol;  // a node of the rule tree: root, coat type or breed
using condition = platform::Symbol;  // the text of a condition, as asked
using conditions = std::vector<cond_number>;  // tested in this order

struct Rule {
  rule_number number = 0;
  torvik::category category;  // the node the rule refines
  torvik::category result;    // the node it concludes when all its conditions hold
  torvik::conditions conditions;
};

// Every rule, in rule-number order.
std::span<const Rule> rule_table();

// The rules whose category is `c`, in rule-number order; empty for a breed.
inline auto rule(category c) {
  return rule_table() | std::views::filter([c](const Rule& r) { return r.category == c; });
}

// Whether `c` is the category of some rule (a node that is no breed).
inline bool has_rules(category c) { return !rule(c).empty(); }

// The one rule whose result is `c`; nothing for the root and for non-results.
std::optional<Rule> rule_by_result(category c);

// The text of condition `n`; nothing outside 1 to 8.
std::optional<condition> cond(cond_number n);

// The topics of the overview, in order.
std::span<const platform::Symbol> topic();

}  // namespace torvik
