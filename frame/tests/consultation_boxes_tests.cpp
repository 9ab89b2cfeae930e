// The boxes both consultations ask and answer in, as the user sees them.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "frame/consultation_boxes.h"
#include "platform/boxes.h"
#include "platform/testsupport/scripted_box_host.h"
#include "platform/runtime.h"

namespace {

using namespace platform::literals;
using platform::BoxKind;
using platform::BoxRecord;
using platform::ScriptedBoxHost;
using platform::Text;

// Replaces the real boxes with a scripted host that supplies the button presses and records what
// was shown.
class ConsultationBoxes : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the guard never outlives the host
  // it refers to.
  ScriptedBoxHost host;
  platform::BoxHostGuard guard{host};
};

TEST_F(ConsultationBoxes, TheQuestionGivesTheCodeOfTheButtonPressed) {
  // One press is scripted for each of the three questions below.
  host.script({ScriptedBoxHost::press(0), ScriptedBoxHost::press(1), ScriptedBoxHost::press(2)});
  EXPECT_EQ(frame::ask_yes_no("Вопрос : хвост ?"_t), 1);
  EXPECT_EQ(frame::ask_yes_no("x"), 2);
  EXPECT_EQ(frame::ask_yes_no("x"), 3);  // no such button here; the caller records nothing for it

  // ASSERT stops the test here if a box is missing, before the list is indexed.
  ASSERT_EQ(host.boxes().size(), 3u);
  const BoxRecord& box = host.boxes()[0];
  EXPECT_EQ(box.kind, BoxKind::Ask);
  EXPECT_EQ(box.caption, Text("Консультация"_t));
  EXPECT_EQ(box.text, Text("Вопрос : хвост ?"_t));
  EXPECT_EQ(box.buttons, (std::vector<Text>{"Да"_t, "Нет"_t}));
  EXPECT_EQ(box.default_button, 0);
  EXPECT_EQ(host.beeps(), 3);
}

TEST_F(ConsultationBoxes, AnOverflowingCodeIsReportedAtTheCaller) {
  // Must equal the line of the answer_code call two lines down, because the default `where` is
  // taken at the call. Keep the distance when editing.
  const unsigned line = __LINE__ + 2;
  try {
    frame::answer_code(std::numeric_limits<int>::max());
    ADD_FAILURE() << "no run-time error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.code(), 1031);
    // The module is this test's file name without its extension, which shows that the caller is
    // reported.
    EXPECT_EQ(e.module(), "consultation_boxes_tests");
    ASSERT_TRUE(e.position());
    EXPECT_EQ(e.position()->line, line);
  }
  // The largest index that still fits: one below the maximum gives the maximum itself.
  EXPECT_EQ(frame::answer_code(std::numeric_limits<int>::max() - 1), std::numeric_limits<int>::max());
  // Only overflow is refused; a negative index passes through as -1 + 1 = 0.
  EXPECT_EQ(frame::answer_code(-1), 0);
}

TEST_F(ConsultationBoxes, TheVerdicts) {
  frame::show_breed("колли"_t);
  frame::show_no_breed();
  ASSERT_EQ(host.boxes().size(), 2u);
  EXPECT_EQ(host.boxes()[0].kind, BoxKind::Note);
  EXPECT_EQ(host.boxes()[0].caption, Text("Экспертное заключение : "_t));
  // The closing full stop is added by show_breed and is not part of the breed.
  EXPECT_EQ(host.boxes()[0].text, Text("Рекомендуемая порода : колли."_t));
  EXPECT_EQ(host.boxes()[1].kind, BoxKind::Error);
  EXPECT_EQ(host.boxes()[1].caption, "Error");
  EXPECT_EQ(host.boxes()[1].text, Text("Информация об интересующей Вас породе отсутствует в БЗ."_t));
}

}  // namespace
