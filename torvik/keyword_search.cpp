#include "torvik/keyword_search.h"

#include "platform/boxes.h"
#include "platform/facts.h"
#include "platform/runtime.h"
#include "torvik/char_list.h"
#include "torvik/fact_db.h"
#include "torvik/knowledge_base.h"

namespace torvik {

using namespace platform::literals;

bool keyword(category word) {
  if (has_rules(word)) return true;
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
  const auto without_first = str_char_list_first(text);
  if (!without_first) return std::nullopt;
  const auto without_last = reverse_first(without_first->rest);
  if (!without_last) return std::nullopt;
  return pack(reverse(without_last->rest));
}

void info() {
  const auto topics = platform::collect_all<platform::Text>([](auto sink) {
    topic([&sink](platform::Symbol t) { sink(t.text()); });
  });
  // A written list always has its two brackets, so the drop succeeds.
  const auto listed = drop_first_and_last(platform::write_text_list(topics));
  platform::dlg_Note("База знаний содержит информацию о типах пород собак : "_t, listed.value_or(platform::Text{}));
  fact_db().add_dummy();
}

}  // namespace torvik
