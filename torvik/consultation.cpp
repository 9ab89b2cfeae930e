/*
 * Runs a consultation: the user's request yields a starting category, and rules whose conditions
 * hold lead from one category to the next until one without rules is shown as the answer. Answers
 * to the questions go into the shared fact_db(), so a condition that comes up under several rules
 * can be settled from its record. The consultation and exit actions erase those facts before
 * anything else.
 */
#include "torvik/consultation.h"

#include "frame/consultation_boxes.h"
#include "platform/boxes.h"
#include "torvik/fact_db.h"
#include "torvik/keyword_search.h"
#include "torvik/words.h"

namespace torvik {

using namespace platform::literals;

namespace {

// Whether condition n holds: by the recorded answer, or else by asking.
bool condition_holds(cond_number n) {
  if (fact_db().test_yes(n)) return true;
  if (fact_db().test_no(n)) return false;
  const auto text = cond(n);
  if (!text) return false;
  return ask_question(n, *text);
}

}  // namespace

bool consultation_action() {
  fact_db().erase();
  return do_consulting();
}

bool exit_action() {
  fact_db().erase();
  return true;
}

bool do_consulting() {
  if (const auto goal = goes(); goal && go(*goal)) return true;
  // Reached when the request gave no category or when no chain of rules succeeded.
  if (fact_db().test_dummy()) return false;
  frame::show_no_breed();
  fact_db().clear();
  return true;
}

std::optional<category> goes() {
  const auto request =
      platform::dlg_GetStr(frame::consultation_caption, "Введите Ваш запрос : "_t, "Текст Вашего запроса"_t);
  if (!request) return std::nullopt;
  return first_keyword_in_sentence(convers(*request));
}

bool go(category goal) {
  if (!has_rules(goal)) {
    frame::show_breed(goal.text());
    return true;
  }
  // Depth first: if a rule's conditions hold but its result leads to no answer, the next rule is
  // tried, with the recorded answers kept.
  for (const Rule& r : rule(goal))
    if (check(r.conditions) && go(r.result)) return true;
  return false;
}

bool check(const conditions& list) {
  // Stops at the first condition that fails, so later ones are not asked; an empty list holds.
  for (const cond_number n : list)
    if (!condition_holds(n)) return false;
  return true;
}

bool ask_question(cond_number n, condition text) {
  const platform::Text question = platform::concat("Вопрос : "_t, text.text(), " ?");
  return do_answer(n, frame::ask_yes_no(question));
}

bool do_answer(cond_number n, int answer_code) {
  switch (answer_code) {
    case 1:
      fact_db().add_yes(n);
      return true;
    case 2:
      fact_db().add_no(n);
      return false;
    default:  // the box could not be shown: nothing is known
      return false;
  }
}

}  // namespace torvik
