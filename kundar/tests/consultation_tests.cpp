// Whole consultations: the questions in their order and the one closing box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "consultation_fixture.h"
#include "kundar/answer_memory.h"
#include "kundar/consultation.h"
#include "platform/testsupport/scripted_box_host.h"

namespace {

using namespace platform::literals;
using kundar::do_consulting;
using kundar_test::breed_note;
using kundar_test::ConsultationTest;
using kundar_test::no_breed_error;
using kundar_test::remembered;
using platform::BoxKind;
using platform::BoxRecord;
using platform::Text;

// The same short names are indexes in kundar_test. Names are imported one by one from that
// namespace here, so these text constants do not collide with them.
const Text short_coat = "короткую шерсть"_t;
const Text long_coat = "длинную шерсть"_t;
const Text under_22 = "рост меньше 22 дюймов"_t;
const Text over_30 = "рост больше 30 дюймов"_t;
const Text tail = "свисающий хвост"_t;
const Text ears = "длинные уши"_t;
const Text temper = "хороший характер"_t;
const Text weight = "вес более 100 фунтов"_t;
// Built from the constants above and therefore placed after them: objects at namespace scope in
// one source file are initialised in order of definition.
const std::set<Text> everything = {short_coat, long_coat, under_22, over_30, tail, ears, temper, weight};

// Works on a copy, so the shared set stays whole. An attribute that is not in the set removes
// nothing and gives "Да" to everything.
std::set<Text> everything_but(const Text& attribute) {
  std::set<Text> yes = everything;
  yes.erase(attribute);
  return yes;
}

// One scripted consultation: the attributes answered "Да", with the rest taken as "Нет", the
// questions in the order they must appear, and the closing box.
struct ConsultationCase {
  const char* name;
  std::set<Text> yes;
  std::vector<Text> questions;
  BoxRecord verdict;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ConsultationCase& c, std::ostream* os) { *os << c.name; }

class Consultation : public ConsultationTest, public ::testing::WithParamInterface<ConsultationCase> {};

// do_consulting() has to return true even when no breed is found; the outcome shows only in the
// closing box.
TEST_P(Consultation, AsksInOrderAndClosesWithOneVerdict) {
  const ConsultationCase& c = GetParam();
  answer_yes_to(c.yes);
  EXPECT_TRUE(do_consulting());

  EXPECT_EQ(asked_attributes(), c.questions);
  for (const BoxRecord& question : question_boxes()) {
    EXPECT_EQ(question.caption, "Консультация"_t.view());
    EXPECT_EQ(question.buttons, (std::vector<Text>{"Да"_t, "Нет"_t}));
  }
  // back() needs a non-empty list, so the test stops here if no box was shown.
  ASSERT_FALSE(host.boxes().empty());
  EXPECT_EQ(host.boxes().back(), c.verdict);
  EXPECT_EQ(verdict_boxes().size(), 1u);
  // With the verdict count above, this rules out boxes of other kinds: four questions, for
  // example, must leave exactly five boxes.
  EXPECT_EQ(host.boxes().size(), c.questions.size() + 1);
  EXPECT_EQ(remembered(), 0u);
}

// The lists follow from rules tried in order, with earlier answers reused. In all_eight_asked,
// rule 1 asks short coat and lesser height and fails, rule 3 adds tail and ears, rule 4 the
// greater height, rule 5 the long coat, and rule 8 temper and weight, where it holds. The closing
// lambda turns each name into part of a test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kundar, Consultation,
    ::testing::Values(
        ConsultationCase{"yes_to_all", everything, {short_coat, under_22, tail, temper},
                         breed_note("английский бульдог"_t)},
        ConsultationCase{"no_to_short_coat_only", everything_but(short_coat),
                         {short_coat, long_coat, under_22, tail, ears, temper}, breed_note("коккер-спаниэль"_t)},
        ConsultationCase{"no_to_all", {}, {short_coat, long_coat}, no_breed_error()},
        ConsultationCase{"no_to_under_22_only", everything_but(under_22),
                         {short_coat, under_22, tail, ears, temper, weight}, breed_note("датский дог"_t)},
        ConsultationCase{"no_to_temper_only", everything_but(temper),
                         {short_coat, under_22, tail, temper, ears, over_30, long_coat},
                         breed_note("ирландский сеттер"_t)},
        ConsultationCase{"all_eight_asked",
                         {short_coat, tail, long_coat, temper, weight},
                         {short_coat, under_22, tail, ears, over_30, long_coat, temper, weight},
                         breed_note("сенбернар"_t)},
        ConsultationCase{"yes_to_short_coat_only", {short_coat}, {short_coat, under_22, tail, over_30, long_coat},
                         no_breed_error()},
        ConsultationCase{"hound", {short_coat, under_22, ears, temper}, {short_coat, under_22, tail, ears, temper},
                         breed_note("гончая"_t)},
        ConsultationCase{"foxterrier", {short_coat, over_30, ears, temper},
                         {short_coat, under_22, tail, over_30, ears, temper}, breed_note("американский фокстерьер"_t)},
        ConsultationCase{"collie", {long_coat, over_30, tail, temper},
                         {short_coat, long_coat, under_22, over_30, ears, tail, temper}, breed_note("колли"_t)}),
    [](const auto& info) { return std::string(info.param.name); });

using Consultations = ConsultationTest;

TEST_F(Consultations, TheSecondStartsAfresh) {
  answer_yes_to(everything);
  ASSERT_TRUE(do_consulting());
  // A copy, since the host's own list is emptied next. The scripted answers stay in force for the
  // second run.
  const std::vector<BoxRecord> first = host.boxes();
  host.clear_boxes();
  ASSERT_TRUE(do_consulting());
  EXPECT_EQ(host.boxes(), first);
  EXPECT_EQ(asked_attributes().size(), 4u);
}

// Had the two refusals stayed in memory, both coats would already be settled and the second
// consultation would ask nothing and again find no breed.
TEST_F(Consultations, AfterNoBreedTheNextBeginsWithTheShortCoat) {
  answer_yes_to({});
  ASSERT_TRUE(do_consulting());
  host.clear_boxes();
  answer_yes_to(everything);
  ASSERT_TRUE(do_consulting());
  ASSERT_FALSE(asked_attributes().empty());
  EXPECT_EQ(asked_attributes().front(), short_coat);
  EXPECT_EQ(host.boxes().back(), breed_note("английский бульдог"_t));
}

TEST_F(Consultations, QuestionsLeftOpenCountAsNo) {
  // Nothing scripted: each question box is closed, as by Esc or its close box.
  ASSERT_TRUE(do_consulting());
  EXPECT_EQ(asked_attributes(), (std::vector<Text>{short_coat, long_coat}));
  EXPECT_EQ(host.boxes().back(), no_breed_error());
  EXPECT_EQ(remembered(), 0u);
}

// Closes every verdict box as its close box does, noting what the memory
// held while the box was open.
class ClosingBoxHost : public platform::ScriptedBoxHost {
 public:
  // The memory is counted before the reply is returned, while the consultation still waits on the
  // box. The base call records the box, but its reply is dropped in favour of the last button's
  // index, which is 0 for a lone "OK". Questions go to the scripted answers unchanged.
  platform::BoxReply show(const BoxRecord& box) override {
    if (box.kind == BoxKind::Note || box.kind == BoxKind::Error) {
      remembered_while_open.push_back(remembered());
      ScriptedBoxHost::show(box);
      return {static_cast<int>(box.buttons.size()) - 1, std::nullopt};
    }
    return ScriptedBoxHost::show(box);
  }
  std::vector<std::size_t> remembered_while_open;
};

// A plain TEST, because the fixture would install its own host; the memory is therefore cleared by
// hand.
TEST(KundarVerdictBox, AnswersAreForgottenOnlyOnceItIsClosed) {
  kundar::answer_memory().clear();
  ClosingBoxHost closing;
  // Declared after the host it refers to, so it is destroyed first.
  platform::BoxHostGuard guard(closing);
  closing.answer_questions_with([](const BoxRecord&) { return 0; });
  EXPECT_TRUE(do_consulting());  // four "Да": the bulldog
  closing.answer_questions_with([](const BoxRecord&) { return 1; });
  EXPECT_TRUE(do_consulting());  // two "Нет": no breed
  // The bulldog takes short coat, lesser height, tail and temper, hence 4; the refusal of both
  // coats gives 2. Forgetting before the box closes would put zeros here.
  EXPECT_EQ(closing.remembered_while_open, (std::vector<std::size_t>{4, 2}));
  EXPECT_EQ(remembered(), 0u);
}

}  // namespace
