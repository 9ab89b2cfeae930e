// What the user has answered during the current consultation: one answer
// per condition, kept until the consultation ends.
#pragma once

#include "kundar/condition.h"
#include "platform/facts.h"
#include "platform/symbol.h"

namespace kundar {

struct FactDb {
  platform::FactChain<Condition> xpositive;  // answered "Да"
  platform::FactChain<Condition> xnegative;  // answered "Нет", Esc or closed
};

// Belongs to the process; empty between consultations.
extern FactDb fact_db;

// Whether a "Да" / a "Нет" is remembered for the condition.
bool xpositive(platform::Symbol subject, platform::Symbol attribute);
bool xnegative(platform::Symbol subject, platform::Symbol attribute);
bool negative(platform::Symbol subject, platform::Symbol attribute);

// Records an answer code: 1 remembers "Да" and succeeds; 2 remembers "Нет"
// and fails; any other code records nothing and fails.
bool remember(platform::Symbol subject, platform::Symbol attribute, int answer_code);

// Forgets every answer.
void clear();

}  // namespace kundar
