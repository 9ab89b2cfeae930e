/*
 * Keeps the rules and the condition texts in tables built on first use and never changed, so the
 * spans handed out stay valid. Rules name conditions by number and link to each other by symbol:
 * the result of one rule may be the category of others, and a result that heads no rule is a
 * breed. Searches go through the tables in the order written.
 */
#include "torvik/knowledge_base.h"

#include <utility>

namespace torvik {
namespace {

using namespace platform::literals;
using platform::Symbol;

Symbol sym(std::string_view text) { return Symbol::intern(text); }

struct ConditionEntry {
  cond_number number;
  condition text;
};

const std::vector<ConditionEntry>& condition_table() {
  static const std::vector<ConditionEntry> table = {
      {1, sym("короткошерстная порода"_t)},
      {2, sym("длинношерстная порода"_t)},
      {3, sym("рост меньше 22 дюймов"_t)},
      {4, sym("рост больше 30 дюймов"_t)},
      {5, sym("свисающий хвост"_t)},
      {6, sym("длинные уши"_t)},
      {7, sym("хороший характер"_t)},
      {8, sym("вес более 100 фунтов"_t)},
  };
  return table;
}

}  // namespace

std::span<const Rule> rule_table() {
  static const Symbol dog = sym("собака"_t);
  static const Symbol short_hair = sym("короткошерстная"_t);
  static const Symbol long_hair = sym("длинношерстная"_t);
  // Order decides when several breeds fit: with conditions 3, 5, 6 and 7 all true below the short
  // coat, rule 3 comes before rule 4 and wins.
  static const std::vector<Rule> table = {
      {1, dog, short_hair, {1}},
      {2, dog, long_hair, {2}},
      {3, short_hair, sym("английский бульдог"_t), {3, 5, 7}},
      {4, short_hair, sym("гончая"_t), {3, 6, 7}},
      {5, short_hair, sym("датский дог"_t), {5, 6, 7, 8}},
      {6, short_hair, sym("американский фокстерьер"_t), {4, 6, 7}},
      {7, long_hair, sym("коккер-спаниэль"_t), {3, 5, 6, 7}},
      {8, long_hair, sym("ирландский сеттер"_t), {4, 6}},
      {9, long_hair, sym("колли"_t), {4, 5, 7}},
      {10, long_hair, sym("сенбернар"_t), {5, 7, 8}},
  };
  return table;
}

// Stopping at the first match is enough only while no two rules share a result.
std::optional<Rule> rule_by_result(category c) {
  for (const Rule& r : rule_table())
    if (r.result == c) return r;
  return std::nullopt;
}

std::optional<condition> cond(cond_number n) {
  for (const ConditionEntry& entry : condition_table())
    if (entry.number == n) return entry.text;
  return std::nullopt;
}

std::span<const Symbol> topic() {
  // The overview offers these as words to type, so each must also occur in the rule table to be
  // accepted as a goal.
  static const std::vector<Symbol> topics = {sym("короткошерстная"_t), sym("длинношерстная"_t)};
  return topics;
}

}  // namespace torvik
