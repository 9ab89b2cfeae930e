// "Консультация" and "Выход", and the close box, on the running program.
#include "frame/tests/frame_fixture.h"

namespace frame::test {
namespace {

using Start = FrameTest;

TEST_F(Start, SwitchesOnMdiModeAndThreeDControlsBeforeTheTaskWindowIsUp) {
  long mdi = 0, three_d = 0;
  bool task_window = false;
  // The attributes are read in a start step, while the program runs, and checked after run() has
  // returned. The window is tested both through the library's own handle and through the GUI.
  gui::at_start([&] {
    mdi = platform::gui_GetAttrVal(platform::attr_win_mdi);
    three_d = platform::gui_GetAttrVal(platform::attr_win_3dcontrols);
    task_window = static_cast<bool>(platform::task_window()) && gui::task_window_exists();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(mdi, 1);
  EXPECT_EQ(three_d, 1);
  EXPECT_TRUE(task_window);
}

using Commands = FrameTest;

TEST_F(Commands, ConsultationRunsTheProgramsAction) {
  gui::at_start([] { gui::choose_menu(10006); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(actions().consultations, 1);
  EXPECT_EQ(actions().exits, 0);
}

TEST_F(Commands, ConsultationArrivesWithShiftHeldToo) {
  // Control is held along with Shift, so the command must arrive whatever the two modifiers say.
  gui::at_start([] { gui::choose_menu(10006, platform::c_Shift | platform::c_Control); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(actions().consultations, 1);
}

TEST_F(Commands, ConsultationArrivesWhileTheMessageWindowIsActive) {
  bool active = false;
  gui::at_start([&] {
    gui::activate_message_window();
    // Noted before the command and asserted below; otherwise a window that never became active
    // would leave the test proving nothing about that case.
    active = gui::message_window_active();
    gui::choose_menu(10006);
  });
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(active);
  EXPECT_EQ(actions().consultations, 1);
  EXPECT_TRUE(actions().message_window_active_at_consultation);
}

TEST_F(Commands, FailingConsultationShowsNothingAndTheProgramWaitsForTheNextCommand) {
  // Set before run() so that the action finds it. The fixture's constructor resets the log, so the
  // setting doesn't reach the next test.
  actions().consultation_succeeds = false;
  // Each flag starts at the value that fails its check, so steps that never ran can't pass.
  bool running = false, enabled = false, dialog = true;
  std::vector<platform::Text> documents;
  gui::at_start([&] {
    gui::choose_menu(10006);
    gui::process_events();
    running = gui::task_window_exists();
    enabled = gui::task_window_enabled();
    dialog = gui::open_dialog().has_value();
    documents = gui::document_titles();
    // The second choice shows that the failure did not end command handling: the count must reach
    // 2, failed attempts included.
    gui::choose_menu(10006);
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(running);
  EXPECT_TRUE(enabled);
  EXPECT_FALSE(dialog);
  EXPECT_EQ(documents, (std::vector<platform::Text>{"Messages"}));
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(actions().consultations, 2);
}

TEST_F(Commands, ExitDestroysTheTaskWindowBeforeTheExitAction) {
  gui::at_start([] { gui::choose_menu(10008); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(actions().exits, 1);
  EXPECT_FALSE(actions().task_window_existed_at_exit);
  EXPECT_EQ(actions().consultations, 0);
}

TEST_F(Commands, ExitEndsAProgramThatHasNoExitAction) {
  // Has to come before run(), which is when the program is started with or without its actions.
  leave_actions_unset();
  bool gone = false;
  gui::at_start([&] {
    gui::choose_menu(10008);
    // Looked up with no process_events() in between, so the window must be gone by the time the
    // menu choice returns.
    gone = !gui::task_window_exists();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(gone);
  EXPECT_TRUE(boxes.boxes().empty()) << "no run-time error";
}

TEST_F(Commands, CloseBoxEndsTheProgramWithoutTheExitAction) {
  bool closed = false;
  gui::at_start([&] {
    // The closing step that run() adds looks for a task window first, so it does nothing once the
    // test has closed it here. The exit count must stay 0, since that action belongs to the menu
    // item.
    gui::close_task_window();
    closed = !gui::task_window_exists();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(closed);
  EXPECT_EQ(actions().exits, 0);
}

TEST_F(Commands, CloseBoxWithTheMessageWindowActiveEndsTheProgramToo) {
  // The message window is made active first to show that the close box still acts on the whole
  // program.
  gui::at_start([] {
    gui::activate_message_window();
    gui::close_task_window();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(actions().exits, 0);
}

}  // namespace
}  // namespace frame::test
