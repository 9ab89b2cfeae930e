// task_win_eh and dlg_about_dialog_eh on events that need no window: which
// they handle and which they decline.
#include <gtest/gtest.h>

#include "frame/frame.h"
#include "frame/tests/test_program.h"

namespace frame::test {
namespace {

using platform::Event;

// Passes events straight to the two handlers and compares the optional result: nullopt means
// declined, a value means handled. The parameterised suites take their events or outcomes from the
// lists below, while their fixtures reset the action log and pick a menu layout first. That reset
// matters because the log and the program parameters are statics that outlive a test. The counters
// in the log then show whether a handler ran an action on the way to its result.
struct DeclinedCase {
  const char* name;
  Event event;
};

void PrintTo(const DeclinedCase& c, std::ostream* out) { *out << c.name; }

// An arbitrary handle value to fill the handlers' window parameter; no test here opens a window.
const platform::Window some_window{7};

class TaskHandlerDeclines : public ::testing::TestWithParam<DeclinedCase> {
 protected:
  // Googletest builds a new fixture for each parameter, so the counters checked below start from
  // zero every time.
  TaskHandlerDeclines() {
    actions() = ActionLog{};
    use_window_menu_at_end();
  }
};

TEST_P(TaskHandlerDeclines, AndRunsNoAction) {
  EXPECT_EQ(task_win_eh(test_program_params(), some_window, GetParam().event), std::nullopt);
  // The counters are checked as well as the result, since a handler could run an action and still
  // return nullopt.
  EXPECT_EQ(actions().consultations, 0);
  EXPECT_EQ(actions().exits, 0);
}

// The generator at the end turns each case's name into part of the test name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, TaskHandlerDeclines,
    ::testing::Values(DeclinedCase{"New", platform::e_menu{10027, 0}}, DeclinedCase{"Open", platform::e_menu{10028, 0}},
                      DeclinedCase{"Save", platform::e_menu{10029, 0}}, DeclinedCase{"Undo", platform::e_menu{10030, 0}},
                      DeclinedCase{"Redo", platform::e_menu{10031, 0}}, DeclinedCase{"Cut", platform::e_menu{10032, 0}},
                      DeclinedCase{"Copy", platform::e_menu{10033, 0}},
                      DeclinedCase{"Paste", platform::e_menu{10034, 0}},
                      DeclinedCase{"DocumentEntry", platform::e_menu{9300, 0}},
                      DeclinedCase{"Tile", platform::e_menu{9201, 0}},
                      DeclinedCase{"CommandTwo", platform::e_menu{2, 0}},
                      DeclinedCase{"HelpLineId", platform::e_menu{10036, 0}},
                      DeclinedCase{"CloseRequest", platform::e_closerequest{}},
                      DeclinedCase{"Destroy", platform::e_destroy{}},
                      DeclinedCase{"Control", platform::e_control{10035, platform::wc_PushButton, {}, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class TaskHandlerConsultation : public ::testing::TestWithParam<bool> {
 protected:
  TaskHandlerConsultation() {
    actions() = ActionLog{};
    use_window_menu_before_about();
  }
};

TEST_P(TaskHandlerConsultation, HandledExactlyWhenTheActionSucceeds) {
  // The parameter decides what the recording action returns, so the test sees both outcomes of one
  // menu command.
  actions().consultation_succeeds = GetParam();
  const auto result = task_win_eh(test_program_params(), some_window, platform::e_menu{10006, platform::c_Alt});
  EXPECT_EQ(actions().consultations, 1);
  if (GetParam()) {
    // Handled is a present value of 0, which differs from an empty optional; a failed action
    // leaves the event declined although the action did run.
    EXPECT_EQ(result, std::optional<long>{0});
  } else {
    EXPECT_EQ(result, std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, TaskHandlerConsultation, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Succeeds" : "Fails"; });

TEST(TaskHandler, DeclinesConsultationOfAProgramWithoutAConsultationAction) {
  // The menu call comes first because it assigns both actions again; in the other order the unset
  // actions would be lost.
  use_window_menu_at_end();
  leave_actions_unset();
  EXPECT_EQ(task_win_eh(test_program_params(), some_window, platform::e_menu{10006, 0}), std::nullopt);
}

TEST(AboutHandler, DeclinesEverythingButTheOkButton) {
  const std::vector<Event> declined = {
      platform::e_create{},
      platform::e_menu{2, 0},  // Esc
      platform::e_menu{1, 0},
      platform::e_closerequest{},
      platform::e_destroy{},
      platform::e_control{10001, platform::wc_Text, {}, 0},
      platform::e_size{100, 100},
  };
  // The index names the kind of event in a failure message, not the position in the list, so the
  // two menu events print the same number.
  for (const Event& event : declined) EXPECT_EQ(dlg_about_dialog_eh(some_window, event), std::nullopt) << event.index();
}

}  // namespace
}  // namespace frame::test
