/*
 * Keeps yes and no answers in two fact chains and looks there before showing a box. A test of a
 * condition tries the yes chain, then the no chain, and asks only when both lack it; the answer
 * code then decides which chain grows. One instance serves the whole process.
 */
#include "kundar/answer_memory.h"

#include "frame/consultation_boxes.h"

namespace kundar {

using namespace platform::literals;
using platform::Symbol;
using platform::Text;

namespace {

// Captures both symbols by value, so the predicate stays valid after this function returns.
auto is_condition(Symbol subject, Symbol attribute) {
  return [=](const Condition& fact) { return fact.subject == subject && fact.attribute == attribute; };
}

}  // namespace

AnswerMemory& answer_memory() {
  static AnswerMemory memory;
  return memory;
}

bool AnswerMemory::positive(Symbol subject, Symbol attribute) {
  if (xpositive(subject, attribute)) return true;
  if (negative(subject, attribute)) return false;
  return ask(subject, attribute);
}

bool AnswerMemory::negative(Symbol subject, Symbol attribute) const { return xnegative(subject, attribute); }

bool AnswerMemory::xpositive(Symbol subject, Symbol attribute) const {
  return xpositive_.exists(is_condition(subject, attribute));
}

bool AnswerMemory::xnegative(Symbol subject, Symbol attribute) const {
  return xnegative_.exists(is_condition(subject, attribute));
}

// Does not look in the memory first: a direct call shows the box even for a known condition.
bool AnswerMemory::ask(Symbol subject, Symbol attribute) {
  const Text question = platform::concat("Вопрос : "_t, subject.text(), " ", attribute.text(), "?");
  return remember(subject, attribute, frame::ask_yes_no(question));
}

bool AnswerMemory::remember(Symbol subject, Symbol attribute, int answer_code) {
  switch (answer_code) {
    case 1:
      xpositive_.append({subject, attribute});
      return true;
    case 2:
      xnegative_.append({subject, attribute});
      return false;
    // The condition stays unknown, so the next test of it asks again.
    default:
      return false;
  }
}

void AnswerMemory::clear() {
  xpositive_.remove_all();
  xnegative_.remove_all();
}

}  // namespace kundar
