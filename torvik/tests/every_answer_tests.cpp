// Every way of answering the eight conditions, against a reading of the
// rule tree written out here as its root-to-breed paths.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "consultation_fixture.h"
#include "platform/testsupport/readable_text.h"
#include "platform/testsupport/scripted_box_host.h"

namespace {

using namespace torvik_test;

struct Path {
  Text start;              // the node the path starts below
  std::vector<int> conds;  // every condition on the way, in order
  Text breed;
};

// Every descent of the tree, in depth-first rule order.
const std::vector<Path>& paths() {
  static const std::vector<Path> all = {
      {"собака"_t, {1, 3, 5, 7}, "английский бульдог"_t},
      {"собака"_t, {1, 3, 6, 7}, "гончая"_t},
      {"собака"_t, {1, 5, 6, 7, 8}, "датский дог"_t},
      {"собака"_t, {1, 4, 6, 7}, "американский фокстерьер"_t},
      {"собака"_t, {2, 3, 5, 6, 7}, "коккер-спаниэль"_t},
      {"собака"_t, {2, 4, 6}, "ирландский сеттер"_t},
      {"собака"_t, {2, 4, 5, 7}, "колли"_t},
      {"собака"_t, {2, 5, 7, 8}, "сенбернар"_t},
      {"короткошерстная"_t, {3, 5, 7}, "английский бульдог"_t},
      {"короткошерстная"_t, {3, 6, 7}, "гончая"_t},
      {"короткошерстная"_t, {5, 6, 7, 8}, "датский дог"_t},
      {"короткошерстная"_t, {4, 6, 7}, "американский фокстерьер"_t},
      {"длинношерстная"_t, {3, 5, 6, 7}, "коккер-спаниэль"_t},
      {"длинношерстная"_t, {4, 6}, "ирландский сеттер"_t},
      {"длинношерстная"_t, {4, 5, 7}, "колли"_t},
      {"длинношерстная"_t, {5, 7, 8}, "сенбернар"_t},
  };
  return all;
}

bool yes(unsigned answers, int cond) { return (answers >> (cond - 1)) & 1u; }

// The breed of the first path below `start` whose conditions are all yes.
std::optional<Text> reference_verdict(const Text& start, unsigned answers) {
  for (const Path& p : paths())
    if (p.start == start && std::all_of(p.conds.begin(), p.conds.end(), [&](int c) { return yes(answers, c); }))
      return p.breed;
  return std::nullopt;
}

// The number of the condition a question asks about; 0 for none.
int asked_condition(const BoxRecord& box) {
  for (std::size_t i = 0; i < condition_texts().size(); ++i)
    if (box == question(condition_texts()[i])) return static_cast<int>(i) + 1;
  return 0;
}

class EveryAnswer : public Consultation, public testing::WithParamInterface<Text> {};

TEST_P(EveryAnswer, AsksEachConditionOnceAndAgreesWithTheRuleTree) {
  const Text& start = GetParam();
  for (unsigned answers = 0; answers < 256; ++answers) {
    SCOPED_TRACE(answers);
    host.clear_boxes();
    host.answer_questions_with([&](const BoxRecord& box) { return yes(answers, asked_condition(box)) ? 0 : 1; });
    host.script(platform::ScriptedBoxHost::type(start));
    ASSERT_TRUE(torvik::consultation_action());

    const auto& boxes = host.boxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes.front(), input_box());
    std::set<int> asked;
    for (std::size_t i = 1; i + 1 < boxes.size(); ++i) {
      const int cond = asked_condition(boxes[i]);
      ASSERT_NE(cond, 0) << "not a question: " << testing::PrintToString(boxes[i]);
      EXPECT_TRUE(asked.insert(cond).second) << "asked twice: " << cond;
    }
    EXPECT_LE(asked.size(), 8u);
    if (start != Text("собака"_t)) {
      EXPECT_FALSE(asked.count(1) || asked.count(2)) << "a coat question below a coat";
    }

    const auto verdict = reference_verdict(start, answers);
    EXPECT_EQ(boxes.back(), verdict ? breed_note(*verdict) : error_box());
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, EveryAnswer, testing::Values("собака"_t, "короткошерстная"_t, "длинношерстная"_t),
                         [](const testing::TestParamInfo<Text>& info) { return std::to_string(info.index); });

}  // namespace
