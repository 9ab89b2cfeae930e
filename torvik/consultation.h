// The consultation: ask for a request, take its leftmost keyword as the goal
// and descend the rule tree from it, asking about each condition not yet
// answered, until a breed is reached, or no rule below the goal holds.
#pragma once

#include <optional>

#include "torvik/knowledge_base.h"

namespace torvik {

// Run on "Консультация": starts from an empty fact database. Fails after
// the overview, which declines the command.
bool consultation_action();
// Run on "Выход": forgets everything.
bool exit_action();

// Ends in exactly one box: the breed, the overview (and fails), or the error.
bool do_consulting();
// The goal: the leftmost keyword of the request typed into the input box.
std::optional<category> goes();
// Proves a breed from the goal, depth first in rule order, and names it.
bool go(category goal);
// Whether every condition of the list holds, asking about the unanswered.
bool check(const conditions& list);
// Asks about condition n and records the answer; true on "Да".
bool ask_question(cond_number n, condition text);
// Records answer code 1 as yes(n), 2 as no(n); true only for 1.
bool do_answer(cond_number n, int answer_code);

}  // namespace torvik
