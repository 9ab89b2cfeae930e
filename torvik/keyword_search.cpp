/*
 * Looks up the words of a request in the rule table from left to right and stops at the first
 * known one. When none is known, it shows the overview box and leaves the mark in the fact
 * database, so the outcome can still be told after the call.
 */
#include "torvik/keyword_search.h"

#include <vector>

#include "platform/boxes.h"
#include "platform/runtime.h"
#include "torvik/fact_db.h"
#include "torvik/knowledge_base.h"

namespace torvik {

using namespace platform::literals;

bool keyword(category word) {
  if (has_rules(word)) return true;
  // A breed heads no rule and is found only here, as a result; the root "собака" is found only by
  // the test above.
  if (rule_by_result(word)) return true;
  return false;
}

std::optional<category> first_keyword_in_sentence(const word_list& words) {
  for (const category& word : words)
    if (keyword(word)) return word;
  info();
  return std::nullopt;
}

std::optional<platform::Text> drop_first_and_last(platform::TextView text) {
  // Exactly two characters still succeed: "[]" gives an empty text, not nothing.
  if (text.size() < 2) return std::nullopt;
  return platform::Text(text.substr(1, text.size() - 2));
}

void info() {
  std::vector<platform::Text> topics;
  for (const platform::Symbol t : topic()) topics.emplace_back(t.text());
  // A written list always has its two brackets, so the drop succeeds.
  const auto listed = drop_first_and_last(platform::write_text_list(topics));
  platform::dlg_Note("База знаний содержит информацию о типах пород собак : "_t, listed.value_or(platform::Text{}));
  fact_db().add_dummy();
}

}  // namespace torvik
