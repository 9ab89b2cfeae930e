/*
 * Ties the text of a question box to one of eight conditions, so that tests can script answers and
 * read results by attribute. The table in conditions() is the base: question_text() builds the
 * wording of an entry, condition_asked() finds the entry for a box, and both the scripted answers
 * and the list of asked attributes go through that lookup. Boxes are read from the fixture's host,
 * remembered answers from the shared answer_memory(), which is cleared before and after each test.
 * Script the answers before starting a search, since a question left unanswered counts as "Нет".
 */
#include "consultation_fixture.h"

#include "kundar/answer_memory.h"

namespace kundar_test {

using namespace platform::literals;

// The order of the rows must match ConditionIndex, because the model of the rules uses those
// numbers as positions here. The table is static, so the returned reference stays valid.
const std::vector<ConditionText>& conditions() {
  static const std::vector<ConditionText> all = {
      {"собака имеет"_t, "короткую шерсть"_t},       {"собака имеет"_t, "длинную шерсть"_t},
      {"имеет"_t, "рост меньше 22 дюймов"_t},        {"имеет"_t, "рост больше 30 дюймов"_t},
      {"имеет"_t, "свисающий хвост"_t},              {"имеет"_t, "длинные уши"_t},
      {"имеет"_t, "хороший характер"_t},             {"имеет"_t, "вес более 100 фунтов"_t},
  };
  return all;
}

Text question_text(const ConditionText& condition) {
  return Text("Вопрос : "_t) + condition.subject + " " + condition.attribute + "?";
}

// Subject and attribute both have to match: "Вопрос : имеет длинные уши?" gives 5, while the same
// attribute after "собака имеет" gives nullopt.
std::optional<std::size_t> condition_asked(const BoxRecord& box) {
  for (std::size_t i = 0; i < conditions().size(); ++i)
    if (box.text == question_text(conditions()[i])) return i;
  return std::nullopt;
}

BoxRecord breed_note(const Text& breed) {
  BoxRecord box;
  box.kind = BoxKind::Note;
  box.caption = "Экспертное заключение : "_t;
  box.text = Text("Рекомендуемая порода : "_t) + breed + ".";
  box.buttons = {"OK"};
  return box;
}

BoxRecord no_breed_error() {
  BoxRecord box;
  box.kind = BoxKind::Error;
  box.caption = "Error";
  box.text = "Информация об интересующей Вас породе отсутствует в БЗ."_t;
  box.buttons = {"OK"};
  return box;
}

std::size_t remembered() {
  return kundar::answer_memory().xpositive_facts().size() + kundar::answer_memory().xnegative_facts().size();
}

namespace {

// Dropping the subject loses nothing, as the eight attributes differ from one another.
std::vector<Text> attributes_of(const platform::FactChain<kundar::Condition>& facts) {
  std::vector<Text> found;
  for (std::size_t i = 0; i < facts.size(); ++i) found.emplace_back(facts[i].attribute.text());
  return found;
}

}  // namespace

std::vector<Text> remembered_yes() { return attributes_of(kundar::answer_memory().xpositive_facts()); }
std::vector<Text> remembered_no() { return attributes_of(kundar::answer_memory().xnegative_facts()); }

void ConsultationTest::SetUp() { kundar::answer_memory().clear(); }
void ConsultationTest::TearDown() { kundar::answer_memory().clear(); }

void ConsultationTest::answer_yes_to(std::set<Text> yes_attributes) {
  // The set is moved into the callback because the host calls it after this function has returned.
  // The result is a button index: 0 for "Да", 1 for "Нет".
  host.answer_questions_with([yes = std::move(yes_attributes)](const BoxRecord& box) {
    const auto asked = condition_asked(box);
    if (!asked) {
      // ADD_FAILURE marks the test as failed without stopping it, so an answer is still returned
      // and the consultation can run on.
      ADD_FAILURE() << "a question box with an unknown text";
      return 1;
    }
    return yes.contains(conditions()[*asked].attribute) ? 0 : 1;
  });
}

std::vector<BoxRecord> ConsultationTest::question_boxes() const {
  std::vector<BoxRecord> found;
  for (const BoxRecord& box : host.boxes())
    if (box.kind == BoxKind::Ask) found.push_back(box);
  return found;
}

std::vector<BoxRecord> ConsultationTest::verdict_boxes() const {
  std::vector<BoxRecord> found;
  for (const BoxRecord& box : host.boxes())
    if (box.kind == BoxKind::Note || box.kind == BoxKind::Error) found.push_back(box);
  return found;
}

std::vector<Text> ConsultationTest::asked_attributes() const {
  std::vector<Text> found;
  for (const BoxRecord& box : question_boxes()) {
    const auto asked = condition_asked(box);
    // A placeholder keeps the position of an unrecognised question, so it shows up as a mismatch
    // in the compared list.
    found.push_back(asked ? conditions()[*asked].attribute : Text("<unknown question>"));
  }
  return found;
}

}  // namespace kundar_test
