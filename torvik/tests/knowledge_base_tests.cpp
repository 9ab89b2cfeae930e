/*
 * Checks the knowledge base against a literal copy of its rules, condition texts and topics, so a
 * change to those tables needs the same change here. The rules form two levels: "собака" leads
 * through rules 1 and 2 to the coat types, and these lead through rules 3 to 10 to the breeds. The
 * tests walk that tree down by category and up by result. Lookups take symbols, so texts are
 * interned first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/testsupport/readable_text.h"
#include "torvik/knowledge_base.h"

namespace {

using namespace platform::literals;
using platform::Symbol;
using platform::Text;
using torvik::cond_number;
using torvik::conditions;
using torvik::rule_number;

Symbol sym(platform::TextView t) { return Symbol::intern(t); }

struct ByCategory {
  Text category;
  std::vector<rule_number> rules;
};

// Google Test finds this function by the argument's namespace and uses it to name a failing
// parameter by its readable category.
void PrintTo(const ByCategory& c, std::ostream* os) { *os << "'" << platform::testing::utf8(c.category) << "'"; }

class RuleByCategory : public testing::TestWithParam<ByCategory> {};

TEST_P(RuleByCategory, GivesTheCategorysRulesInTableOrderAndNoMore) {
  std::vector<rule_number> found;
  // The numbers are collected in the order the range gives them, so one comparison catches a
  // missing, an extra and a misplaced rule.
  for (const torvik::Rule& r : torvik::rule(sym(GetParam().category))) found.push_back(r.number);
  EXPECT_EQ(found, GetParam().rules);
  EXPECT_EQ(torvik::has_rules(sym(GetParam().category)), !GetParam().rules.empty());
}

// "колли" and "английский бульдог" are results without rules below them, so their lists are empty.
// A capital or a trailing blank also gives an empty list, because the category must match exactly.
INSTANTIATE_TEST_SUITE_P(Table, RuleByCategory,
                         testing::Values(ByCategory{"собака"_t, {1, 2}}, ByCategory{"короткошерстная"_t, {3, 4, 5, 6}},
                                         ByCategory{"длинношерстная"_t, {7, 8, 9, 10}}, ByCategory{"колли"_t, {}},
                                         ByCategory{"", {}}, ByCategory{"Собака"_t, {}}, ByCategory{"собака "_t, {}},
                                         ByCategory{"английский бульдог"_t, {}}));

TEST(RuleByCategory, FirstShortHairRuleIsTheBulldog) {
  auto rules = torvik::rule(sym("короткошерстная"_t));
  const torvik::Rule& first = *rules.begin();
  EXPECT_EQ(first.number, 3);
  EXPECT_EQ(first.result, sym("английский бульдог"_t));
  // By the condition texts these are height under 22 inches, a hanging tail and a good character.
  EXPECT_EQ(first.conditions, (conditions{3, 5, 7}));
}

// One rule per result makes the way up unambiguous: "колли" gives rule 9 with category
// "длинношерстная", which is itself the result of rule 2 with category "собака".
TEST(RuleByResult, EachResultHasItsOneRule) {
  struct Case {
    Text result;
    rule_number number;
    Text category;
    conditions conds;
  };
  const std::vector<Case> cases = {
      {"короткошерстная"_t, 1, "собака"_t, {1}},
      {"длинношерстная"_t, 2, "собака"_t, {2}},
      {"английский бульдог"_t, 3, "короткошерстная"_t, {3, 5, 7}},
      {"гончая"_t, 4, "короткошерстная"_t, {3, 6, 7}},
      {"датский дог"_t, 5, "короткошерстная"_t, {5, 6, 7, 8}},
      {"американский фокстерьер"_t, 6, "короткошерстная"_t, {4, 6, 7}},
      {"коккер-спаниэль"_t, 7, "длинношерстная"_t, {3, 5, 6, 7}},
      {"ирландский сеттер"_t, 8, "длинношерстная"_t, {4, 6}},
      {"колли"_t, 9, "длинношерстная"_t, {4, 5, 7}},
      {"сенбернар"_t, 10, "длинношерстная"_t, {5, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::testing::utf8(c.result));
    const auto r = torvik::rule_by_result(sym(c.result));
    // Stops before the empty optional would be dereferenced; it also ends the whole test, so later
    // cases do not run.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->number, c.number);
    EXPECT_EQ(r->category, sym(c.category));
    EXPECT_EQ(r->conditions, c.conds);
  }
}

TEST(RuleByResult, RootAndNonResultsHaveNone) {
  // "собака" is a category but never a result, so a walk upwards ends there.
  for (const Text& t : {Text("собака"_t), Text(), Text("Колли"_t), Text("колли "_t), Text("коккер"_t)}) {
    SCOPED_TRACE(platform::testing::utf8(t));
    EXPECT_FALSE(torvik::rule_by_result(sym(t)).has_value());
  }
}

TEST(Cond, GivesTheTextOfNumbersOneToEightOnly) {
  const std::vector<std::pair<cond_number, Text>> known = {
      {1, "короткошерстная порода"_t}, {2, "длинношерстная порода"_t}, {3, "рост меньше 22 дюймов"_t},
      {4, "рост больше 30 дюймов"_t},  {5, "свисающий хвост"_t},       {6, "длинные уши"_t},
      {7, "хороший характер"_t},       {8, "вес более 100 фунтов"_t},
  };
  for (const auto& [n, text] : known) {
    const auto found = torvik::cond(n);
    ASSERT_TRUE(found.has_value()) << n;
    EXPECT_EQ(*found, sym(text)) << n;
  }
  // 0 and 9 lie right beside the valid range; the other two lie below it and at the largest 32-bit
  // value.
  for (const cond_number n : {0, 9, -1, 2147483647}) EXPECT_FALSE(torvik::cond(n).has_value()) << n;
}

TEST(Topic, GivesTheTwoCoatTypesInOrder) {
  const auto found = torvik::topic();
  const std::vector<Symbol> topics(found.begin(), found.end());
  EXPECT_EQ(topics, (std::vector<Symbol>{sym("короткошерстная"_t), sym("длинношерстная"_t)}));
}

TEST(RuleTable, CoatTypesAreOneSymbolInEveryColumn) {
  // The result of rule 1, the category of rules 3-6 and the first topic are one symbol.
  const auto table = torvik::rule_table();
  const auto found = torvik::topic();
  const std::vector<Symbol> topics(found.begin(), found.end());
  // The table counts from 0 and the rules from 1, so table[2] is rule 3 and table[6] is rule 7.
  EXPECT_EQ(table[0].result, table[2].category);
  EXPECT_EQ(table[1].result, table[6].category);
  EXPECT_EQ(table[0].result.identity(), topics[0].identity());
  EXPECT_EQ(table[1].result.identity(), topics[1].identity());
}

}  // namespace
