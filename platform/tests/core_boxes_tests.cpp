/*
 * Checks what the dlg_ calls hand back and what they ask of the box host, with a scripted host in
 * place of a screen. All tests but the last install a host through a BoxHostGuard, queue answers
 * where they need them, make the calls, and then read the recorded boxes, beeps and unused answers
 * back from the host. The last one installs no host and so sees the answers given when there is
 * nobody to ask.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/boxes.h"
#include "platform/testsupport/scripted_box_host.h"

using namespace platform::literals;
using platform::BoxKind;
using platform::BeepOrderHost;
using platform::BoxRecord;
using platform::ScriptedBoxHost;
using platform::Text;

namespace {

// The position is the answer: 0 for the first label, 1 for the second. The second is also the
// last, which is what closing the box gives.
const std::vector<Text> yes_no = {"Да"_t, "Нет"_t};

}  // namespace

// The limit falls between 499 and 500: 499 characters pass whole, 500 lose one, 600 lose 101. A
// cancelled box gives no value at all, which must stay distinct from an empty answer.
TEST(DlgGetStr, CutsTheAnswerTo499Characters) {
  struct Case {
    std::optional<Text> typed;
    std::optional<Text> given_back;
  };
  // The highest byte value; a limit that mishandled bytes above 127 would fail here though the
  // Latin cases pass.
  const Text ya(1, platform::char_of(255));
  auto times = [](const Text& unit, std::size_t n) {
    Text out;
    for (std::size_t i = 0; i < n; ++i) out += unit;
    return out;
  };
  const Case cases[] = {
      {Text(600, 'a'), Text(499, 'a')},
      {Text(500, 'a'), Text(499, 'a')},
      {Text(499, 'a'), Text(499, 'a')},
      {Text(498, 'a'), Text(498, 'a')},
      {times(ya, 600), times(ya, 499)},
      {Text(""), Text("")},
      {"собака"_t, Text("собака"_t)},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh host for each case, so an answer left unused by one cannot be taken by the next.
    ScriptedBoxHost host;
    // Declared after the host, so it is destroyed first and the host is no longer installed when
    // its own life ends.
    const platform::BoxHostGuard guard(host);
    host.script(c.typed ? ScriptedBoxHost::type(*c.typed) : ScriptedBoxHost::cancel());
    EXPECT_EQ(platform::dlg_GetStr("Консультация"_t, "Введите Ваш запрос : "_t, "Текст Вашего запроса"_t),
              c.given_back);
  }
}

TEST(DlgGetStr, ShowsTheInputBox) {
  ScriptedBoxHost host;
  const platform::BoxHostGuard guard(host);
  host.script(ScriptedBoxHost::type("x"));
  platform::dlg_GetStr("Консультация"_t, "Введите Ваш запрос : "_t, "Текст Вашего запроса"_t);
  // An ASSERT, because the next line indexes the first box and must not run on an empty list.
  ASSERT_EQ(host.boxes().size(), 1u);
  const BoxRecord& box = host.boxes()[0];
  EXPECT_EQ(box.kind, BoxKind::GetStr);
  EXPECT_EQ(box.caption, Text("Консультация"_t));
  EXPECT_EQ(box.text, Text("Введите Ваш запрос : "_t));
  EXPECT_EQ(box.default_text, Text("Текст Вашего запроса"_t));
  EXPECT_EQ(box.buttons, (std::vector<Text>{"OK", "Cancel"}));
  EXPECT_EQ(box.default_button, 0);
  EXPECT_EQ(host.beeps(), 0) << "only the question box beeps";
}

TEST(DlgAsk, BeepsBeforeTheBoxAndGivesTheButtonIndex) {
  for (const int pressed : {0, 1}) {
    BeepOrderHost host;
    const platform::BoxHostGuard guard(host);
    host.script(ScriptedBoxHost::press(pressed));
    EXPECT_EQ(platform::dlg_Ask("Консультация"_t, "Вопрос : длинные уши ?"_t, yes_no), pressed);
    // The host notes how many boxes it had shown at each beep. The list {0} therefore proves two
    // things: there was exactly one beep, and no box had been shown before it.
    EXPECT_EQ(host.boxes_before_beep, std::vector<std::size_t>{0});
    ASSERT_EQ(host.boxes().size(), 1u);
    const BoxRecord& box = host.boxes()[0];
    EXPECT_EQ(box.kind, BoxKind::Ask);
    EXPECT_EQ(box.caption, Text("Консультация"_t));
    EXPECT_EQ(box.text, Text("Вопрос : длинные уши ?"_t));
    EXPECT_EQ(box.buttons, yes_no);
    EXPECT_EQ(box.default_button, 0) << "the first button is the default";
  }
}

// With nothing scripted, a question gives its last button, index 2 of three, and an input box
// gives no value. Either one adds to the unanswered count, so a test can notice a box it did not
// foresee.
TEST(DlgAsk, UnscriptedQuestionIsClosedLikeTheCloseBox) {
  ScriptedBoxHost host;
  const platform::BoxHostGuard guard(host);
  EXPECT_EQ(platform::dlg_Ask("q", "three?", {"a", "b", "c"}), 2) << "the last button";
  EXPECT_EQ(host.unanswered(), 1);
  EXPECT_FALSE(platform::dlg_GetStr("q", "p", "d"));
  EXPECT_EQ(host.unanswered(), 2);
}

TEST(DlgAsk, DecideFromTheBox) {
  ScriptedBoxHost host;
  const platform::BoxHostGuard guard(host);
  // The rule computes the answer from the box's text instead of taking it from the queue, so
  // answers_left stays 0 after both questions.
  host.answer_questions_with([](const BoxRecord& box) { return box.text == "second" ? 1 : 0; });
  EXPECT_EQ(platform::dlg_Ask("q", "first", yes_no), 0);
  EXPECT_EQ(platform::dlg_Ask("q", "second", yes_no), 1);
  EXPECT_EQ(host.answers_left(), 0u);
  EXPECT_EQ(host.beeps(), 2);
}

TEST(ScriptedBoxHost, RecordsEveryBoxInOrder) {
  ScriptedBoxHost host;
  const platform::BoxHostGuard guard(host);
  // Two answers serve four boxes: only the input box and the question take one. The note and the
  // error box neither use up an answer nor count as unanswered, as the two zeros further down
  // confirm.
  host.script({ScriptedBoxHost::type("запрос"_t), ScriptedBoxHost::press(1)});
  platform::dlg_GetStr("Консультация"_t, "Введите Ваш запрос : "_t, "Текст Вашего запроса"_t);
  platform::dlg_Ask("Консультация"_t, "Вопрос : ?"_t, yes_no);
  platform::dlg_Note("Экспертное заключение : "_t, "Рекомендуемая порода : колли."_t);
  platform::dlg_Error("Информация об интересующей Вас породе отсутствует в БЗ."_t);

  const std::vector<BoxRecord>& boxes = host.boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].kind, BoxKind::GetStr);
  EXPECT_EQ(boxes[1].kind, BoxKind::Ask);
  EXPECT_EQ(boxes[2].kind, BoxKind::Note);
  EXPECT_EQ(boxes[2].caption, Text("Экспертное заключение : "_t));
  EXPECT_EQ(boxes[2].text, Text("Рекомендуемая порода : колли."_t));
  EXPECT_EQ(boxes[2].buttons, std::vector<Text>{"OK"});
  EXPECT_EQ(boxes[3].kind, BoxKind::Error);
  EXPECT_EQ(boxes[3].caption, "Error");
  EXPECT_EQ(boxes[3].text, Text("Информация об интересующей Вас породе отсутствует в БЗ."_t));
  EXPECT_EQ(boxes[3].buttons, std::vector<Text>{"OK"});
  EXPECT_EQ(host.answers_left(), 0u);
  EXPECT_EQ(host.unanswered(), 0);

  host.clear_boxes();
  EXPECT_TRUE(host.boxes().empty());
}

// Guards nest: the end of the inner scope puts the outer host back, so the second note must reach
// outer and not inner.
TEST(BoxHostGuard, RestoresThePreviousHost) {
  ScriptedBoxHost outer;
  ScriptedBoxHost inner;
  const platform::BoxHostGuard outer_guard(outer);
  {
    const platform::BoxHostGuard inner_guard(inner);
    platform::dlg_Note("a", "to inner");
  }
  platform::dlg_Note("b", "to outer");
  ASSERT_EQ(inner.boxes().size(), 1u);
  ASSERT_EQ(outer.boxes().size(), 1u);
  EXPECT_EQ(inner.boxes()[0].text, "to inner");
  EXPECT_EQ(outer.boxes()[0].text, "to outer");
}

// No guard here, so this holds only while no earlier test leaves a host installed. The question
// gives 1, the last of two buttons.
TEST(BoxHost, WithoutAScreenBoxesCloseAsByTheCloseBox) {
  EXPECT_EQ(platform::dlg_Ask("q", "?", yes_no), 1);
  EXPECT_FALSE(platform::dlg_GetStr("q", "p", "d"));
  platform::dlg_Note("n", "t");  // returns at once
}
