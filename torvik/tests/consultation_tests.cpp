/*
 * Runs whole consultations on scripted replies and compares the full sequence of boxes with the
 * expected one. In the table, a row's questions serve both as the replies to script and as the
 * question boxes to expect, so a condition skipped, repeated or asked out of turn fails the row.
 * The other tests look at what stays in the shared fact database, at unusual answer codes, and at
 * check, ask_question and do_answer called directly. Replies are used up in order and must be
 * queued before the call that shows the boxes.
 */
#include <optional>
#include <vector>

#include "consultation_fixture.h"
#include "platform/runtime.h"
#include "platform/testsupport/readable_text.h"
#include "platform/testsupport/scripted_box_host.h"

namespace {

using namespace torvik_test;

enum class Ending { Breed, Overview, Error };

struct Asked {
  int condition;  // 1..8
  bool yes;
};

// One row of the table: what is typed, each question expected together with the answer it gets,
// and the last box. The breed matters only when the ending is Breed.
struct Case {
  const char* name;
  std::optional<Text> request;  // nothing: Cancel
  std::vector<Asked> questions;
  Ending ending;
  Text breed = {};
};
// GoogleTest finds this overload by argument-dependent lookup, so a failing row is printed by its
// name and not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr bool Y = true, N = false;

std::vector<BoxRecord> expected_boxes(const Case& c) {
  std::vector<BoxRecord> boxes = {input_box()};
  // Conditions count from 1 and the texts from 0: condition 3 takes element 2, "рост меньше 22
  // дюймов".
  for (const Asked& q : c.questions) boxes.push_back(question(condition_texts()[q.condition - 1]));
  switch (c.ending) {
    case Ending::Breed: boxes.push_back(breed_note(c.breed)); break;
    case Ending::Overview: boxes.push_back(overview_box()); break;
    case Ending::Error: boxes.push_back(error_box()); break;
  }
  return boxes;
}

class Consultations : public Consultation, public testing::WithParamInterface<Case> {
 protected:
  bool run(const Case& c) {
    host.script(c.request ? platform::ScriptedBoxHost::type(*c.request) : platform::ScriptedBoxHost::cancel());
    // Button 0 is "Да" and button 1 is "Нет"; the answer code is the index plus one.
    for (const Asked& q : c.questions) host.script(platform::ScriptedBoxHost::press(q.yes ? 0 : 1));
    return torvik::consultation_action();
  }
};

TEST_P(Consultations, ShowTheBoxesInOrderAndEndOnce) {
  const Case& c = GetParam();
  const bool succeeded = run(c);
  EXPECT_EQ(host.boxes(), expected_boxes(c));
  // Finding no breed still counts as success; only the overview makes the command fail.
  EXPECT_EQ(succeeded, c.ending != Ending::Overview);
  // A consultation that stopped asking too early would leave replies behind. The opposite case, a
  // box without a reply, is caught in TearDown.
  EXPECT_EQ(host.answers_left(), 0u);
  EXPECT_EQ(host.beeps(), static_cast<int>(c.questions.size()));  // one question beep per question
}

// With a blank and "колли" this makes 500 characters: 494 + 1 + 4 fill the 499 that come back, and
// the last letter is lost.
const Text filler_494(494, 'z');

// A condition already answered does not appear again in a row. In "collie", rule 7 fails on 3,
// rule 8 gets yes to 4 and no to 6, and rule 9 then asks only 5 and 7. In the St Bernard row the
// short coat is confirmed but rules 3 to 6 fail, so the search backs up to rule 2; rules 7 to 9
// fail on the recorded 3 and 4, and rule 10 reuses 5 and asks 7 and 8. Case names become test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Consultations,
    testing::Values(
        Case{"dog_all_yes", "собака"_t, {{1, Y}, {3, Y}, {5, Y}, {7, Y}}, Ending::Breed, "английский бульдог"_t},
        Case{"dog_no_coat", "собака"_t, {{1, N}, {2, N}}, Ending::Error},
        Case{"dog_long_coat_rule7_first",
             "собака"_t,
             {{1, N}, {2, Y}, {3, Y}, {5, Y}, {6, Y}, {7, Y}},
             Ending::Breed,
             "коккер-спаниэль"_t},
        Case{"collie", "собака"_t, {{1, N}, {2, Y}, {3, N}, {4, Y}, {6, N}, {5, Y}, {7, Y}}, Ending::Breed, "колли"_t},
        Case{"st_bernard_after_confirmed_short_coat",
             "собака"_t,
             {{1, Y}, {3, N}, {5, Y}, {6, N}, {4, N}, {2, Y}, {7, Y}, {8, Y}},
             Ending::Breed,
             "сенбернар"_t},
        Case{"eight_questions_then_error",
             "собака"_t,
             {{1, Y}, {3, N}, {5, Y}, {6, Y}, {7, Y}, {8, N}, {4, N}, {2, Y}},
             Ending::Error},
        Case{"long_coat_request_never_tries_short", "длинношерстная"_t, {{3, N}, {4, N}, {5, N}}, Ending::Error},
        Case{"short_coat_request_never_tries_long", "короткошерстная"_t, {{3, N}, {5, N}, {4, N}}, Ending::Error},
        Case{"short_coat_hound", "короткошерстная"_t, {{3, Y}, {5, N}, {6, Y}, {7, Y}}, Ending::Breed, "гончая"_t},
        Case{"collie_at_once", "колли"_t, {}, Ending::Breed, "колли"_t},
        Case{"hound_at_once", "гончая"_t, {}, Ending::Breed, "гончая"_t},
        Case{"st_bernard_at_once", "сенбернар"_t, {}, Ending::Breed, "сенбернар"_t},
        Case{"great_dane_two_words", "датский дог"_t, {}, Ending::Overview},
        Case{"cocker_hyphen", "коккер-спаниэль"_t, {}, Ending::Overview},
        Case{"dog_before_collie", "какая собака, колли?"_t, {{1, N}, {2, N}}, Ending::Error},
        Case{"collie_before_dog", "колли или собака"_t, {}, Ending::Breed, "колли"_t},
        Case{"long_coat_before_dog", "длинношерстная собака"_t, {{3, N}, {4, N}, {5, N}}, Ending::Error},
        Case{"capitals", "СОБАКА"_t, {{1, Y}, {3, Y}, {5, Y}, {7, Y}}, Ending::Breed, "английский бульдог"_t},
        Case{"leading_delimiters", ", собака"_t, {{1, Y}, {3, Y}, {5, Y}, {7, Y}}, Ending::Breed,
             "английский бульдог"_t},
        Case{"question_mark_sticks", "собака?"_t, {}, Ending::Overview},
        Case{"empty_field", "", {}, Ending::Overview},
        Case{"delimiters_only", " ,.;\r\n", {}, Ending::Overview},
        Case{"prefilled_unchanged", "Текст Вашего запроса"_t, {}, Ending::Overview},
        Case{"cancel", std::nullopt, {}, Ending::Error},
        // The field gives back 499 characters: a request of 499 keeps its last
        // character, so the keyword ends exactly there ...
        Case{"keyword_within_499", Text(493, 'z') + Text(" колли"_t), {}, Ending::Breed, "колли"_t},
        // ... and one of 500 loses it: the keyword is cut to «колл».
        Case{"keyword_cut_at_499", filler_494 + Text(" колли"_t), {}, Ending::Overview}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Only the boxes are cleared between the two runs, not the facts, so the command itself has to
// forget the first answers. If it kept them, the second run would skip its four questions.
TEST_F(Consultation, TwoInARowAskTheSameQuestions) {
  const std::vector<BoxRecord> expected = {input_box(), question(condition_texts()[0]), question(condition_texts()[2]),
                                           question(condition_texts()[4]), question(condition_texts()[6]),
                                           breed_note("английский бульдог"_t)};
  EXPECT_TRUE(consult("собака"_t, {0, 0, 0, 0}));
  EXPECT_EQ(host.boxes(), expected);
  host.clear_boxes();
  EXPECT_TRUE(consult("собака"_t, {0, 0, 0, 0}));
  EXPECT_EQ(host.boxes(), expected);
}

// "кошка" is no keyword, so the first run sets the overview mark. The mark must not carry over
// into the cancelled second run, which has to end in the error box and succeed.
TEST_F(Consultation, AfterAnOverviewTheNextConsultationStillShowsItsErrorBox) {
  EXPECT_FALSE(consult("кошка"_t));
  host.clear_boxes();
  EXPECT_TRUE(consult(std::nullopt));
  EXPECT_EQ(host.boxes(), (std::vector<BoxRecord>{input_box(), error_box()}));
}

// The two presses of button 1 refuse both coats, so no rule below "собака" holds and the error box
// ends the run.
TEST_F(Consultation, TheErrorBoxForgetsTheAnswers) {
  EXPECT_TRUE(consult("собака"_t, {1, 1}));
  EXPECT_FALSE(torvik::fact_db().test_no(1));
  EXPECT_FALSE(torvik::fact_db().test_no(2));
}

// Notes, while each error box is open, whether the answers "Нет" to the
// first two conditions are still recorded.
class ErrorBoxWatcher : public platform::ScriptedBoxHost {
 public:
  // The facts are read before the box is passed on, because they have to be seen while it counts
  // as open. The base class then records the box and supplies the reply.
  platform::BoxReply show(const BoxRecord& box) override {
    if (box.kind == platform::BoxKind::Error)
      recorded_while_open.push_back(torvik::fact_db().test_no(1) && torvik::fact_db().test_no(2));
    return ScriptedBoxHost::show(box);
  }
  std::vector<bool> recorded_while_open;
};

// Needs its own host in place of the fixture's, so it installs the guard and wipes the shared
// facts itself, before and after.
TEST(TorvikErrorBox, AnswersAreForgottenOnlyOnceItIsClosed) {
  torvik::fact_db().erase();
  ErrorBoxWatcher watcher;
  const platform::BoxHostGuard guard(watcher);
  watcher.script({platform::ScriptedBoxHost::type("собака"_t), platform::ScriptedBoxHost::press(1),
                  platform::ScriptedBoxHost::press(1)});
  EXPECT_TRUE(torvik::consultation_action());  // two "Нет": no coat, no breed
  // One entry means exactly one error box was shown, and true means both answers were still
  // recorded at that moment.
  EXPECT_EQ(watcher.recorded_while_open, std::vector<bool>{true});
  EXPECT_FALSE(torvik::fact_db().test_no(1));
  EXPECT_FALSE(torvik::fact_db().test_no(2));
  EXPECT_EQ(watcher.unanswered(), 0);
  torvik::fact_db().erase();
}

// Unlike the error box, the breed note leaves the facts alone: 1 from the coat rule, then 3, 5 and
// 7 from rule 3.
TEST_F(Consultation, TheBreedNoteKeepsTheAnswersUntilTheNextConsultation) {
  EXPECT_TRUE(consult("собака"_t, {0, 0, 0, 0}));
  for (const int n : {1, 3, 5, 7}) EXPECT_TRUE(torvik::fact_db().test_yes(n)) << n;
  EXPECT_FALSE(torvik::fact_db().test_dummy());
}

// The blank splits the breed's name into two words, and neither is a keyword by itself, so the
// overview appears although the whole name is in the rule table.
TEST_F(Consultation, TheOverviewLeavesItsMark) {
  EXPECT_FALSE(consult("датский дог"_t));
  EXPECT_TRUE(torvik::fact_db().test_dummy());
}

TEST_F(Consultation, EscapeOrTheCloseBoxCountsAsNo) {
  // The question box gives its last button for Esc and the close box.
  EXPECT_TRUE(consult("собака"_t, {1, 1}));
  EXPECT_EQ(host.boxes().back(), error_box());
}

TEST_F(Consultation, AnAnswerCodeOtherThanYesOrNoFailsTheConditionAndRecordsNothing) {
  // Button index 2 is code 3: rule 3 fails on it, and rule 4 asks it again.
  EXPECT_TRUE(consult("короткошерстная"_t, {2, 0, 0, 0}));
  // The repeated question gets "Да", and with 6 and 7 also confirmed rule 4 holds, which names
  // "гончая".
  EXPECT_EQ(host.boxes(), (std::vector<BoxRecord>{input_box(), question(condition_texts()[2]),
                                                   question(condition_texts()[2]), question(condition_texts()[5]),
                                                   question(condition_texts()[6]), breed_note("гончая"_t)}));
}

// False alone does not tell a recorded "Нет" from an ignored code, so the facts are checked as
// well. Codes 0 and 3 lie just outside the two valid ones and must leave condition 6 without any
// fact.
TEST(DoAnswer, RecordsYesAndNoOnly) {
  torvik::fact_db().erase();
  EXPECT_TRUE(torvik::do_answer(4, 1));
  EXPECT_FALSE(torvik::do_answer(5, 2));
  EXPECT_FALSE(torvik::do_answer(6, 0));
  EXPECT_FALSE(torvik::do_answer(6, 3));
  EXPECT_TRUE(torvik::fact_db().test_yes(4));
  EXPECT_TRUE(torvik::fact_db().test_no(5));
  EXPECT_FALSE(torvik::fact_db().test_yes(6));
  EXPECT_FALSE(torvik::fact_db().test_no(6));
  torvik::fact_db().erase();
}

// No reply is scripted, so every result has to come from the two facts added here; a question
// would show up among the boxes.
TEST_F(Consultation, CheckUsesRecordedAnswersWithoutAsking) {
  torvik::fact_db().add_yes(3);
  torvik::fact_db().add_no(5);
  // An empty list holds, since it has no condition that could fail.
  EXPECT_TRUE(torvik::check({}));
  EXPECT_TRUE(torvik::check({3}));
  EXPECT_FALSE(torvik::check({3, 5, 7}));  // stops at 5: 7 is not asked
  EXPECT_TRUE(host.boxes().empty());
}

TEST_F(Consultation, QuestionTextHasABlankBeforeTheQuestionMark) {
  host.script(platform::ScriptedBoxHost::press(0));
  // The wording comes from the text passed in; the number says which condition the answer belongs
  // to.
  EXPECT_TRUE(torvik::ask_question(5, platform::Symbol::intern("свисающий хвост"_t)));
  ASSERT_EQ(host.boxes().size(), 1u);
  EXPECT_EQ(host.boxes()[0].text, Text("Вопрос : свисающий хвост ?"_t));
}

// The index used is the largest 32-bit integer, so adding one to get the answer code no longer
// fits.
TEST_F(Consultation, AnAnswerCodeThatOverflowsTrapsAsIntegerOverflow) {
  // An index that overflows when made an answer code traps as integer overflow.
  host.script(platform::ScriptedBoxHost::press(2147483647));
  try {
    torvik::ask_question(1, platform::Symbol::intern("x"));
    // Reached only when nothing was thrown. An exception of another type would leave the test
    // body, and GoogleTest would report that as a failure too.
    ADD_FAILURE() << "no run-time error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.code(), 1031);
  }
}

}  // namespace
