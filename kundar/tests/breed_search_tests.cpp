// The coat test and the breed search on their own, without a verdict box.
#include <gtest/gtest.h>

#include <vector>

#include "consultation_fixture.h"
#include "kundar/answer_memory.h"
#include "kundar/breed_search.h"

namespace {

using namespace platform::literals;
using kundar::dog_is;
using kundar::it_is;
using kundar_test::ConsultationTest;
using kundar_test::remembered;
using kundar_test::remembered_no;
using kundar_test::remembered_yes;
using platform::Symbol;
using platform::Text;

using BreedSearch = ConsultationTest;

// Each call puts one question: the short coat is refused, so the first call fails, and the long
// coat is confirmed, so the second holds. The list of two attributes shows that neither call went
// on to the other coat.
TEST_F(BreedSearch, ItIsAsksOnlyItsOwnCoatCondition) {
  answer_yes_to({"длинную шерсть"_t});
  EXPECT_FALSE(it_is(Symbol::intern("короткошерстная"_t)));
  EXPECT_TRUE(it_is(Symbol::intern("длинношерстная"_t)));
  EXPECT_EQ(asked_attributes(), (std::vector<Text>{"короткую шерсть"_t, "длинную шерсть"_t}));
}

// Both coats would get "Да" here, so a false result cannot come from an answer. The values include
// near misses, such as a capital first letter, a trailing blank and the attribute instead of the
// coat name, so the match has to be exact.
TEST_F(BreedSearch, ItIsFailsOnAnyOtherValueAndAsksNothing) {
  answer_yes_to({"короткую шерсть"_t, "длинную шерсть"_t});
  const Text others[] = {"", "жесткошерстная"_t, "Короткошерстная"_t, "короткошерстная "_t,
                             "короткую шерсть"_t, "английский бульдог"_t};
  for (const Text& other : others) {
    SCOPED_TRACE(testing::PrintToString(other));
    EXPECT_FALSE(it_is(Symbol::intern(other)));
  }
  EXPECT_TRUE(host.boxes().empty());
  EXPECT_EQ(remembered(), 0u);
}

TEST_F(BreedSearch, AnswersOfFailedRulesStayRemembered) {
  // "Да" to everything but a good temper: rules 1 to 5 fail, rule 6 holds.
  answer_yes_to({"короткую шерсть"_t, "длинную шерсть"_t, "рост меньше 22 дюймов"_t, "рост больше 30 дюймов"_t,
                 "свисающий хвост"_t, "длинные уши"_t, "вес более 100 фунтов"_t});
  const auto breed = dog_is();
  ASSERT_TRUE(breed);
  EXPECT_EQ(breed->text(), "ирландский сеттер"_t.view());

  // The order is that of first asking: rule 1 brings coat, height and tail, rule 2 the ears, rule
  // 4 the greater height, rule 5 the long coat. Weight is scripted as "Да" but absent, because
  // rule 3 stops at the temper before reaching it.
  EXPECT_EQ(remembered_yes(), (std::vector<Text>{"короткую шерсть"_t, "рост меньше 22 дюймов"_t, "свисающий хвост"_t,
                                                 "длинные уши"_t, "рост больше 30 дюймов"_t, "длинную шерсть"_t}));
  EXPECT_EQ(remembered_no(), (std::vector<Text>{"хороший характер"_t}));
}

// The rules all start with a coat, so two refusals, one for each coat, end the search before a
// feature is asked.
TEST_F(BreedSearch, FailsWhenNoRuleHolds) {
  answer_yes_to({});
  EXPECT_FALSE(dog_is());
  EXPECT_EQ(kundar::answer_memory().xnegative_facts().size(), 2u);
  EXPECT_TRUE(kundar::answer_memory().xpositive_facts().empty());
}

TEST_F(BreedSearch, ARuleCanHoldOnEarlierAnswersAlone) {
  // Everything a collie needs, remembered beforehand: no question at all.
  const Symbol has = Symbol::intern("имеет"_t);
  // The last argument files the answer: 1 as "Да", 2 as "Нет". The refusals matter as much as the
  // rest: the short coat fails rules 1 to 4, the lesser height rule 5 and the long ears rule 6,
  // each without opening a box.
  kundar::answer_memory().remember(Symbol::intern("собака имеет"_t), Symbol::intern("короткую шерсть"_t), 2);
  kundar::answer_memory().remember(Symbol::intern("собака имеет"_t), Symbol::intern("длинную шерсть"_t), 1);
  kundar::answer_memory().remember(has, Symbol::intern("рост меньше 22 дюймов"_t), 2);
  kundar::answer_memory().remember(has, Symbol::intern("рост больше 30 дюймов"_t), 1);
  kundar::answer_memory().remember(has, Symbol::intern("длинные уши"_t), 2);
  kundar::answer_memory().remember(has, Symbol::intern("свисающий хвост"_t), 1);
  kundar::answer_memory().remember(has, Symbol::intern("хороший характер"_t), 1);
  const auto breed = dog_is();
  ASSERT_TRUE(breed);
  EXPECT_EQ(breed->text(), "колли"_t.view());
  EXPECT_TRUE(host.boxes().empty());
}

}  // namespace
