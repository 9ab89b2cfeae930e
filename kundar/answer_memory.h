// What the user has answered during the current consultation, one answer per
// condition, and the condition test that asks the user only about what it
// does not hold yet. Answers stay until `clear`, also when the rule that
// asked fails afterwards.
#pragma once

#include "kundar/condition.h"
#include "platform/facts.h"
#include "platform/symbol.h"

namespace kundar {

class AnswerMemory {
 public:
  // Holds on a remembered "Да", fails on a remembered "Нет", and otherwise
  // asks the user.
  bool positive(platform::Symbol subject, platform::Symbol attribute);
  // Whether a "Нет" is remembered for the condition.
  bool negative(platform::Symbol subject, platform::Symbol attribute) const;

  // Whether a "Да" / a "Нет" is remembered for the condition.
  bool xpositive(platform::Symbol subject, platform::Symbol attribute) const;
  bool xnegative(platform::Symbol subject, platform::Symbol attribute) const;

  // Shows the question box for the condition and remembers the answer;
  // holds when the user answers "Да".
  bool ask(platform::Symbol subject, platform::Symbol attribute);

  // Records an answer code: 1 remembers "Да" and succeeds; 2 remembers "Нет"
  // and fails; any other code records nothing and fails.
  bool remember(platform::Symbol subject, platform::Symbol attribute, int answer_code);

  // Forgets every answer.
  void clear();

  // The remembered answers, oldest first.
  const platform::FactChain<Condition>& xpositive_facts() const { return xpositive_; }  // "Да"
  const platform::FactChain<Condition>& xnegative_facts() const { return xnegative_; }  // "Нет", Esc or closed

 private:
  platform::FactChain<Condition> xpositive_;
  platform::FactChain<Condition> xnegative_;
};

// The process's one answer memory: empty between consultations.
AnswerMemory& answer_memory();

}  // namespace kundar
