#include "kundar/breed_search.h"

#include "kundar/answer_memory.h"
#include "kundar/knowledge_base.h"

namespace kundar {

using platform::Symbol;

namespace {

bool holds(const Condition& condition) { return answer_memory().positive(condition.subject, condition.attribute); }

// The coat first, then the features left to right; the first failing test
// ends the rule, so nothing after it is asked.
bool holds(const BreedRule& rule) {
  if (!it_is(rule.coat_type)) return false;
  for (const Condition& feature : rule.features)
    if (!holds(feature)) return false;
  return true;
}

}  // namespace

bool it_is(Symbol coat_type) {
  for (const CoatRule& rule : coat_rules())
    if (rule.coat_type == coat_type) return holds(rule.condition);
  return false;
}

// Answers given while a rule fails stay remembered and decide later rules.
std::optional<Symbol> dog_is() {
  for (const BreedRule& rule : breed_rules())
    if (holds(rule)) return rule.breed;
  return std::nullopt;
}

}  // namespace kundar
