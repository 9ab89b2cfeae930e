// The answer memory and the condition test: what is asked, what is remembered.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "consultation_fixture.h"
#include "kundar/answer_memory.h"
#include "platform/runtime.h"
#include "platform/testsupport/scripted_box_host.h"

namespace {

using namespace platform::literals;
using kundar::Condition;
using kundar_test::ConsultationTest;
using platform::BoxKind;
using platform::BoxRecord;
using platform::ScriptedBoxHost;
using platform::Symbol;
using platform::Text;

// Drives the process's one answer memory through a scripted box host. A test lines up button
// presses, tests a condition, and then looks at the boxes that were shown and at the two fact
// chains. The number of boxes is what proves that a remembered answer asks nothing. Because the
// memory is shared by the whole process, each test counts on finding it empty at its start.
Symbol sym(platform::TextView t) { return Symbol::intern(t); }

// The two coat conditions share a subject and differ in the attribute, so a test can answer one
// and watch the other.
const Condition short_coat{sym("собака имеет"_t), sym("короткую шерсть"_t)};
const Condition long_coat{sym("собака имеет"_t), sym("длинную шерсть"_t)};

kundar::AnswerMemory& memory() { return kundar::answer_memory(); }

// Opens a box when the condition is not remembered yet, so a call may change both the host's
// records and the memory.
bool test(const Condition& c) { return memory().positive(c.subject, c.attribute); }

using AnswerMemory = ConsultationTest;

TEST_F(AnswerMemory, FirstTestShowsTheQuestionBox) {
  // Presses are given as button indexes and must be scripted before the test that opens the box; 0
  // is "Да".
  host.script({ScriptedBoxHost::press(0)});
  EXPECT_TRUE(test(short_coat));

  ASSERT_EQ(host.boxes().size(), 1u);
  const BoxRecord& box = host.boxes()[0];
  EXPECT_EQ(box.kind, BoxKind::Ask);
  EXPECT_EQ(box.caption, "Консультация"_t.view());
  EXPECT_EQ(box.text, "Вопрос : собака имеет короткую шерсть?"_t.view());
  EXPECT_EQ(box.buttons, (std::vector<Text>{"Да"_t, "Нет"_t}));
  EXPECT_EQ(box.default_button, 0);
  EXPECT_EQ(host.beeps(), 1);
  // Fatal, because the next line reads the first fact.
  ASSERT_EQ(memory().xpositive_facts().size(), 1u);
  EXPECT_EQ(memory().xpositive_facts()[0], short_coat);
  EXPECT_TRUE(memory().xnegative_facts().empty());
}

TEST_F(AnswerMemory, RememberedYesHoldsWithoutABox) {
  host.script({ScriptedBoxHost::press(0)});
  ASSERT_TRUE(test(short_coat));
  EXPECT_TRUE(test(short_coat));
  EXPECT_TRUE(test(short_coat));
  // One press was scripted for three tests of the condition; a repeated question would have left a
  // second box in the records.
  EXPECT_EQ(host.boxes().size(), 1u);
  EXPECT_EQ(memory().xpositive_facts().size(), 1u);
}

TEST_F(AnswerMemory, RememberedNoFailsWithoutABox) {
  host.script({ScriptedBoxHost::press(1)});
  EXPECT_FALSE(test(short_coat));
  ASSERT_EQ(memory().xnegative_facts().size(), 1u);
  EXPECT_EQ(memory().xnegative_facts()[0], short_coat);
  EXPECT_FALSE(test(short_coat));
  EXPECT_EQ(host.boxes().size(), 1u);
  EXPECT_TRUE(memory().xpositive_facts().empty());
  EXPECT_EQ(memory().xnegative_facts().size(), 1u);
}

// How the user leaves the question box, and what that means.
struct LeavingCase {
  const char* how;
  // A function of the box rather than a fixed index, because Esc and Enter depend on the box
  // itself: its last button and its default button.
  std::function<int(const BoxRecord&)> button;
  bool holds;
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.how; }

// Takes the parameter through WithParamInterface because ConsultationTest is already a test
// fixture; TestWithParam would bring in a second Test base.
class LeavingTheQuestion : public ConsultationTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTheQuestion, CountsAsItsButton) {
  host.answer_questions_with(GetParam().button);
  EXPECT_EQ(test(short_coat), GetParam().holds);
  // Exactly one of the two chains receives the fact, whichever way the box is left.
  EXPECT_EQ(memory().xpositive_facts().size(), GetParam().holds ? 1u : 0u);
  EXPECT_EQ(memory().xnegative_facts().size(), GetParam().holds ? 0u : 1u);
  // The result is dropped on purpose; this second test is here for the box count that follows.
  test(short_coat);
  EXPECT_EQ(host.boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kundar, LeavingTheQuestion,
    ::testing::Values(LeavingCase{"yes", [](const BoxRecord&) { return 0; }, true},
                      LeavingCase{"no", [](const BoxRecord&) { return 1; }, false},
                      // Esc and the close box give the last button.
                      LeavingCase{"esc_or_close", [](const BoxRecord& b) { return int(b.buttons.size()) - 1; }, false},
                      LeavingCase{"enter", [](const BoxRecord& b) { return b.default_button; }, true}),
    [](const auto& info) { return std::string(info.param.how); });

TEST_F(AnswerMemory, UnansweredBoxClosedByTheHostCountsAsNo) {
  EXPECT_FALSE(test(short_coat));  // nothing scripted: the host closes the box
  // The host notes that it had no script for the box, yet the memory still gains an ordinary
  // "Нет".
  EXPECT_EQ(host.unanswered(), 1);
  EXPECT_EQ(memory().xnegative_facts().size(), 1u);
}

TEST_F(AnswerMemory, YesToShortCoatLeavesLongCoatUnanswered) {
  host.script({ScriptedBoxHost::press(0), ScriptedBoxHost::press(1)});
  ASSERT_TRUE(test(short_coat));
  // A yes to the short coat is not taken as a no to the long one: the second condition gets its
  // own box and its own answer.
  EXPECT_FALSE(test(long_coat));
  ASSERT_EQ(host.boxes().size(), 2u);
  EXPECT_EQ(host.boxes()[1].text, "Вопрос : собака имеет длинную шерсть?"_t.view());
}

TEST_F(AnswerMemory, SameAttributeWithAnotherSubjectIsAnotherCondition) {
  const Condition has_short_coat{sym("имеет"_t), sym("короткую шерсть"_t)};
  host.script({ScriptedBoxHost::press(0), ScriptedBoxHost::press(1)});
  ASSERT_TRUE(test(short_coat));
  EXPECT_FALSE(test(has_short_coat));
  ASSERT_EQ(host.boxes().size(), 2u);
  EXPECT_EQ(host.boxes()[1].text, "Вопрос : имеет короткую шерсть?"_t.view());
  // Tested again after both answers are in, so that neither has replaced the other although the
  // attribute is the same.
  EXPECT_TRUE(test(short_coat));
  EXPECT_FALSE(test(has_short_coat));
  EXPECT_EQ(host.boxes().size(), 2u);
}

TEST_F(AnswerMemory, EqualTextsMadeApartAreOneCondition) {
  // Put together piece by piece at run time, so the text is not the literal used for short_coat;
  // the match has to come from equal content.
  Text subject = "собака"_t;
  subject += " ";
  subject += "имеет"_t.view();
  ASSERT_TRUE(memory().remember(Symbol::intern(subject), Symbol::intern(Text("короткую шерсть"_t)), 1));
  EXPECT_TRUE(test(short_coat));
  EXPECT_TRUE(host.boxes().empty());
}

TEST_F(AnswerMemory, RememberedYesIsFoundBeforeRememberedNo) {
  // Both kinds for one condition never arise from questions; the lookup order still decides.
  memory().remember(short_coat.subject, short_coat.attribute, 2);
  // The yes is recorded last, so finding it shows that the yes chain is looked at first, not that
  // the older answer wins.
  memory().remember(short_coat.subject, short_coat.attribute, 1);
  EXPECT_TRUE(test(short_coat));
  EXPECT_TRUE(host.boxes().empty());
}

// An answer code, and the button of the question box that gives it (the
// index plus one); the largest index gives no code: it overflows.
struct RememberCase {
  int button;
  // Empty when the index plus one does not fit an int.
  std::optional<int> code;
  bool succeeds;
  std::size_t positives;
  std::size_t negatives;
};

void PrintTo(const RememberCase& c, std::ostream* os) { *os << "button " << c.button; }

// The second row reads: button 1 gives code 2, which fails and leaves no yes and one no. The rows
// with codes 0, 3 and -1 lie just outside the two valid codes and must record nothing.
const std::vector<RememberCase> answer_code_cases = {
    {0, 1, true, 1, 0},
    {1, 2, false, 0, 1},
    {-1, 0, false, 0, 0},
    {2, 3, false, 0, 0},
    {-2, -1, false, 0, 0},
    {std::numeric_limits<int>::max(), std::nullopt, false, 0, 0},
};

// Leaves out the overflowing button, since the Remember suite dereferences the code without
// checking it.
std::vector<RememberCase> cases_with_a_code() {
  std::vector<RememberCase> found;
  for (const RememberCase& c : answer_code_cases)
    if (c.code) found.push_back(c);
  return found;
}

std::string case_name(const ::testing::TestParamInfo<RememberCase>& info) {
  const auto& code = info.param.code;
  if (!code) return "overflowing_button";
  // Test names may not contain a minus sign. The table's one negative code is -1, so a fixed word
  // does; a second negative code would produce a duplicate name.
  return "code_" + std::string(*code < 0 ? "minus_1" : std::to_string(*code));
}

class Remember : public ConsultationTest, public ::testing::WithParamInterface<RememberCase> {};

// Calls remember directly with the code, without a box; the AnswerCode suite below runs the same
// table from the button onwards.
TEST_P(Remember, RecordsOnlyYesAndNo) {
  const RememberCase& c = GetParam();
  EXPECT_EQ(memory().remember(short_coat.subject, short_coat.attribute, *c.code), c.succeeds);
  EXPECT_EQ(memory().xpositive_facts().size(), c.positives);
  EXPECT_EQ(memory().xnegative_facts().size(), c.negatives);
}

INSTANTIATE_TEST_SUITE_P(Kundar, Remember, ::testing::ValuesIn(cases_with_a_code()), case_name);

class AnswerCode : public ConsultationTest, public ::testing::WithParamInterface<RememberCase> {};

TEST_P(AnswerCode, IsTheIndexOfThePressedButtonPlusOne) {
  const RememberCase& c = GetParam();
  host.script({ScriptedBoxHost::press(c.button)});
  if (c.code) {
    EXPECT_EQ(memory().ask(short_coat.subject, short_coat.attribute), c.succeeds);
  } else {
    try {
      memory().ask(short_coat.subject, short_coat.attribute);
      // Reached only if ask returns normally. It records a failure without leaving the test, so
      // the checks at the end still run.
      ADD_FAILURE() << "no run-time error";
    } catch (const platform::RuntimeError& e) {
      // What the platform shows for it once the handler has ended.
      platform::report_runtime_error(e);
      // The question box comes first and the error report second, hence two boxes and index 1.
      ASSERT_EQ(host.boxes().size(), 2u);
      EXPECT_EQ(host.boxes()[1].kind, BoxKind::ProgramError);
      EXPECT_EQ(host.boxes()[1].caption, "Program Error");
      EXPECT_EQ(e.code(), 1031);
      EXPECT_NE(host.boxes()[1].text.find("Error 1031\nModule: answer_memory\n"), Text::npos)
          << "reported where kundar makes the code: " << host.boxes()[1].text;
    }
  }
  // In the overflow case both counts are 0: the error arises before anything is recorded.
  EXPECT_EQ(memory().xpositive_facts().size(), c.positives);
  EXPECT_EQ(memory().xnegative_facts().size(), c.negatives);
  EXPECT_EQ(host.boxes()[0].kind, BoxKind::Ask);
  EXPECT_EQ(host.boxes().size(), c.code ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Kundar, AnswerCode, ::testing::ValuesIn(answer_code_cases), case_name);

TEST_F(AnswerMemory, AnUnrecordedCodeLeavesTheConditionToBeAskedAgain) {
  // Code 3 reports failure just as a "Нет" does, but leaves no fact behind, so the press below is
  // really asked for.
  ASSERT_FALSE(memory().remember(short_coat.subject, short_coat.attribute, 3));
  host.script({ScriptedBoxHost::press(0)});
  EXPECT_TRUE(test(short_coat));
  EXPECT_EQ(host.boxes().size(), 1u);
}

// What the memory holds before clear: the answers to the two coat questions.
struct ClearCase {
  const char* holds;
  // Codes for the short coat and then the long coat; a shorter list leaves the rest unanswered,
  // and more than two would run past the array in the test.
  std::vector<int> coat_answer_codes;
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.holds; }

class Clear : public ConsultationTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(Clear, ForgetsEveryAnswer) {
  const std::vector<int>& codes = GetParam().coat_answer_codes;
  const Condition coat[] = {short_coat, long_coat};
  for (std::size_t i = 0; i < codes.size(); ++i) memory().remember(coat[i].subject, coat[i].attribute, codes[i]);

  memory().clear();
  EXPECT_TRUE(memory().xpositive_facts().empty());
  EXPECT_TRUE(memory().xnegative_facts().empty());

  // Answers "Нет" this time. After a remembered yes the result alone shows that it was forgotten;
  // after a remembered no the result is the same either way, and the box count below tells them
  // apart.
  host.script({ScriptedBoxHost::press(1)});
  EXPECT_FALSE(test(short_coat));
  ASSERT_EQ(host.boxes().size(), 1u) << "the short coat is asked again";
  EXPECT_EQ(host.boxes()[0].text, "Вопрос : собака имеет короткую шерсть?"_t.view());
}

// The first case clears an empty memory, which must work too, as a consultation may end with
// nothing remembered.
INSTANTIATE_TEST_SUITE_P(Kundar, Clear,
                         ::testing::Values(ClearCase{"nothing", {}}, ClearCase{"only_no", {2, 2}},
                                           ClearCase{"only_yes", {1, 1}}, ClearCase{"both_kinds", {1, 2}}),
                         [](const auto& info) { return std::string(info.param.holds); });

}  // namespace
