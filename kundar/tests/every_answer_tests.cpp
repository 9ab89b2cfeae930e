// Every one of the 256 ways to answer the eight conditions, checked against a
// model of the rule table written here on its own: the first rule whose
// conditions are all "Да" names the breed, and a condition is asked the first
// time a rule under test reaches it.
#include <gtest/gtest.h>

#include <bitset>
#include <map>
#include <optional>
#include <vector>

#include "consultation_fixture.h"
#include "kundar/answer_memory.h"
#include "kundar/breed_search.h"
#include "kundar/consultation.h"

namespace {

using namespace platform::literals;
using namespace kundar_test;
using platform::BoxRecord;
using platform::Text;

using Answers = std::bitset<8>;  // bit i: "Да" to conditions()[i]

// The order inside tests matters: the first "Нет" ends the rule, so later conditions in it are not
// asked on its account.
struct ModelRule {
  Text breed;
  std::vector<std::size_t> tests;  // coat condition first, then the features
};

// Rule order decides between breeds. "Да" to everything satisfies all eight rules, and the first
// one names the bulldog.
const std::vector<ModelRule>& model_rules() {
  static const std::vector<ModelRule> rules = {
      {"английский бульдог"_t, {short_coat, under_22, drooping_tail, good_temper}},
      {"гончая"_t, {short_coat, under_22, long_ears, good_temper}},
      {"датский дог"_t, {short_coat, drooping_tail, long_ears, good_temper, over_100_pounds}},
      {"американский фокстерьер"_t, {short_coat, over_30, long_ears, good_temper}},
      {"коккер-спаниэль"_t, {long_coat, under_22, drooping_tail, long_ears, good_temper}},
      {"ирландский сеттер"_t, {long_coat, over_30, long_ears}},
      {"колли"_t, {long_coat, over_30, drooping_tail, good_temper}},
      {"сенбернар"_t, {long_coat, drooping_tail, good_temper, over_100_pounds}},
  };
  return rules;
}

struct Expected {
  std::optional<Text> breed;
  std::vector<std::size_t> questions;
};

// The known flags outlive a single rule, so a condition is listed once, whether its answer was
// "Да" or "Нет". Take "Да" to 0, 2, 5 and 6: rule 1 asks 0, 2 and 4 and stops at 4; rule 2 reuses
// 0 and 2, asks 5 and 6 and holds. The result is гончая with questions 0, 2, 4, 5, 6.
Expected model(Answers yes) {
  Expected out;
  std::vector<bool> known(8, false);
  for (const ModelRule& rule : model_rules()) {
    bool all_yes = true;
    for (std::size_t condition : rule.tests) {
      if (!known[condition]) {
        known[condition] = true;
        out.questions.push_back(condition);
      }
      if (!yes[condition]) {
        all_yes = false;
        break;
      }
    }
    if (all_yes) {
      out.breed = rule.breed;
      return out;
    }
  }
  return out;
}

class EveryAnswer : public ConsultationTest {
 protected:
  // Answers by index into conditions(), so one bit pattern drives both the host and the model.
  void answer(Answers yes) {
    host.answer_questions_with([yes](const BoxRecord& box) {
      const auto asked = condition_asked(box);
      if (!asked) {
        ADD_FAILURE() << "a question box with an unknown text";
        return 1;
      }
      return yes[*asked] ? 0 : 1;
    });
  }
  std::vector<std::size_t> asked() const {
    std::vector<std::size_t> found;
    // 99 lies outside the indexes 0 to 7, so an unrecognised question cannot agree with the model.
    for (const BoxRecord& box : question_boxes()) found.push_back(condition_asked(box).value_or(99));
    return found;
  }
};

TEST_F(EveryAnswer, ConsultationMatchesTheModel) {
  std::map<Text, int> breeds_named;
  int no_breed = 0;
  // The memory is not cleared between rounds: each consultation must leave it empty, and the check
  // at the end of the round confirms that. Leftover answers would shorten the next round's
  // questions.
  for (unsigned bits = 0; bits < 256; ++bits) {
    const Answers yes(bits);
    SCOPED_TRACE("answers " + yes.to_string());
    host.clear_boxes();
    const int beeps_before = host.beeps();
    answer(yes);
    const Expected expected = model(yes);

    EXPECT_TRUE(kundar::do_consulting());

    const std::vector<std::size_t> questions = asked();
    EXPECT_EQ(questions, expected.questions);
    EXPECT_LE(questions.size(), 8u);
    EXPECT_EQ(std::set<std::size_t>(questions.begin(), questions.end()).size(), questions.size())
        << "a question asked twice";
    // One beep for each question and none for the verdict. The count is taken as a difference
    // because the host lives through all the rounds.
    EXPECT_EQ(host.beeps() - beeps_before, static_cast<int>(questions.size()));

    // Stops the test on a wrong count, before back() is used on the list.
    ASSERT_EQ(host.boxes().size(), questions.size() + 1) << "one verdict box, after the questions";
    const BoxRecord& verdict = host.boxes().back();
    EXPECT_EQ(verdict, expected.breed ? breed_note(*expected.breed) : no_breed_error());
    EXPECT_EQ(verdict_boxes().size(), 1u);
    EXPECT_EQ(remembered(), 0u);

    if (verdict.kind == platform::BoxKind::Note)
      ++breeds_named[verdict.text];
    else
      ++no_breed;
  }

  // The breed counts below add up to 70, leaving 186 of 256. The bulldog fixes four answers, so
  // 2^4 = 16. The collie fixes five, its four conditions plus "Нет" to long ears, which gives 8,
  // less the 2 where short coat and lesser height hand the verdict to the bulldog: 6.
  EXPECT_EQ(no_breed, 186);
  const std::map<Text, int> expected_counts = {
      {breed_note("английский бульдог"_t).text, 16}, {breed_note("гончая"_t).text, 8},
      {breed_note("датский дог"_t).text, 4},         {breed_note("американский фокстерьер"_t).text, 6},
      {breed_note("коккер-спаниэль"_t).text, 4},     {breed_note("ирландский сеттер"_t).text, 22},
      {breed_note("колли"_t).text, 6},               {breed_note("сенбернар"_t).text, 4},
  };
  EXPECT_EQ(breeds_named, expected_counts);
}

TEST_F(EveryAnswer, SearchRemembersExactlyWhatItAsked) {
  for (unsigned bits = 0; bits < 256; ++bits) {
    const Answers yes(bits);
    SCOPED_TRACE("answers " + yes.to_string());
    // dog_is() leaves its answers in memory, unlike a whole consultation, so each round has to
    // start by clearing them.
    kundar::answer_memory().clear();
    host.clear_boxes();
    answer(yes);

    kundar::dog_is();

    std::vector<Text> expected_yes, expected_no;
    // Splitting the questions in the order shown gives both lists oldest first, as the memory
    // returns them.
    for (std::size_t condition : asked())
      (yes[condition] ? expected_yes : expected_no).push_back(conditions()[condition].attribute);
    EXPECT_EQ(remembered_yes(), expected_yes);
    EXPECT_EQ(remembered_no(), expected_no);
  }
}

}  // namespace
