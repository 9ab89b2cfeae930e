// The About dialog, opened by "О программе".
#include "frame/tests/frame_fixture.h"

namespace frame::test {
namespace {

using namespace platform::literals;
using platform::Text;

using AboutDialog = FrameTest;

// Gives the first control with that id, or null when there is none. The pointer leads into
// dialog.controls, so it holds only as long as the DialogInfo passed in; callers keep that in a
// local.
const gui::DialogInfo::Control* control(const gui::DialogInfo& dialog, int id) {
  for (const auto& c : dialog.controls)
    if (c.id == id) return &c;
  return nullptr;
}

// Notes whether the dialog outlived the way that ought to have closed it;
// one that did is left to the run's guard.
void note_later_if_still_open(bool& outlived) {
  // The look is queued rather than taken at once, so the close just requested can take effect
  // first. The flag is written through a reference during the run, so it has to be a local of the
  // test that calls run().
  gui::run_later([&outlived] { outlived = gui::open_dialog().has_value(); });
}

TEST_F(AboutDialog, ShowsCaptionAboutLineAndVersionWithOkFocused) {
  std::optional<gui::DialogInfo> dialog;
  bool enabled_while_open = true, outlived_ok = false;
  // The dialog is modal, so the steps that look at it and close it are queued before the menu
  // choice that opens it. Put after choose_menu(), they would come too late, since that call gives
  // control back when the dialog has ended.
  gui::at_start([&] {
    gui::run_later([&] {
      dialog = gui::open_dialog();
      enabled_while_open = gui::task_window_enabled();
      gui::dialog_click(1);
      note_later_if_still_open(outlived_ok);
    });
    gui::choose_menu(10007);
  });
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->caption, "О программе"_t.view());
  EXPECT_FALSE(enabled_while_open) << "the dialog is modal";
  EXPECT_FALSE(outlived_ok) << "OK closes the dialog";

  const auto* ok = control(*dialog, 1);
  const auto* about = control(*dialog, 10001);
  const auto* version = control(*dialog, 10002);
  ASSERT_TRUE(ok && about && version);
  EXPECT_EQ(ok->text, "OK");
  EXPECT_TRUE(ok->focused);
  EXPECT_TRUE(ok->is_default);
  EXPECT_EQ(about->text, "Пример ЭС для проверки"_t.view());
  EXPECT_EQ(version->text, "Version 1.0");
  // Id 2 is the standard cancel id, which Esc would trigger; the dialog must not have such a
  // control.
  EXPECT_EQ(control(*dialog, 2), nullptr);

  // The lines stand one below the other, all above the button, in one column.
  const auto* note1 = control(*dialog, 10003);
  const auto* note2 = control(*dialog, 10004);
  ASSERT_TRUE(note1 && note2);
  EXPECT_LT(about->geometry.y, version->geometry.y);
  EXPECT_LT(version->geometry.y, note1->geometry.y);
  EXPECT_LT(note1->geometry.y, note2->geometry.y);
  // The + 1 turns the strict comparison into "not below": a note ending at 66 passes with the
  // button at 66, but one ending at 67 fails.
  EXPECT_LT(note2->geometry.y + note2->geometry.height, ok->geometry.y + 1);
  // Only the first and the last line are compared for left edge and width.
  EXPECT_EQ(about->geometry.x, note2->geometry.x);
  EXPECT_EQ(about->geometry.width, note2->geometry.width);
  EXPECT_LT(about->geometry.x, ok->geometry.x);
}

struct ClosingWay {
  const char* name;
  // A plain function pointer is enough because the closing lambdas capture nothing.
  void (*close)();
};

// GoogleTest finds this by argument type and prints the way's name for a failing case instead of
// its raw bytes.
void PrintTo(const ClosingWay& way, std::ostream* out) { *out << way.name; }

class AboutDialogClosedBy : public FrameTest, public ::testing::WithParamInterface<ClosingWay> {};

TEST_P(AboutDialogClosedBy, EndsAndGivesTheTaskWindowBack) {
  bool was_open = false, outlived = false;
  std::optional<gui::DialogInfo> after;
  bool enabled_after = false;
  // Starts at -1 so that steps which never ran can't be mistaken for a count of 0.
  int consultations_after = -1;
  gui::at_start([&] {
    gui::run_later([&] {
      was_open = gui::open_dialog().has_value();
      GetParam().close();
      note_later_if_still_open(outlived);
    });
    gui::choose_menu(10007);
    // These looks follow the menu choice directly, so they see the state right after the modal
    // dialog has ended. The consultation chosen next counts only if the task window takes commands
    // again.
    after = gui::open_dialog();
    enabled_after = gui::task_window_enabled();
    gui::choose_menu(10006);
    consultations_after = actions().consultations;
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(was_open);
  EXPECT_FALSE(outlived);
  EXPECT_FALSE(after);
  EXPECT_TRUE(enabled_after);
  EXPECT_EQ(consultations_after, 1) << "commands reach the task window again";
}

// The name generator supplies the end of each test name, so a way's name may hold only letters,
// digits and underscores and must differ from the others.
INSTANTIATE_TEST_SUITE_P(Ways, AboutDialogClosedBy,
                         ::testing::Values(ClosingWay{"OkButton", [] { gui::dialog_click(1); }},
                                           ClosingWay{"EnterKey", [] { gui::dialog_key_enter(); }},
                                           ClosingWay{"CloseBox", [] { gui::dialog_close_box(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutDialog, EscLeavesItOpen) {
  bool open_after_esc = false;
  gui::at_start([&] {
    // The inner step is queued from the outer one, so Esc is dealt with before the dialog is
    // looked for. The click on OK then ends the dialog, without which the menu choice below would
    // not return.
    gui::run_later([&] {
      gui::dialog_key_escape();
      gui::run_later([&] {
        open_after_esc = gui::open_dialog().has_value();
        gui::dialog_click(1);
      });
    });
    gui::choose_menu(10007);
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(open_after_esc);
}

TEST_F(AboutDialog, MenuAndToolbarDoNotReactWhileItIsOpen) {
  bool still_open = false, help_open = true, task_window_alive = false;
  gui::at_start([&] {
    // The three menu items and the Help button are tried while the dialog is up, and
    // process_events() lets any delayed effect show itself before the state is noted. OK comes
    // last, because the looks need the dialog still open.
    gui::run_later([&] {
      gui::choose_menu(10006);
      gui::choose_menu(10007);
      gui::choose_menu(10008);
      gui::click_toolbar_button(10035);
      gui::process_events();
      still_open = gui::open_dialog().has_value();
      help_open = gui::help_viewer_open();
      task_window_alive = gui::task_window_exists();
      gui::dialog_click(1);
    });
    gui::choose_menu(10007);
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(still_open);
  EXPECT_TRUE(task_window_alive);
  EXPECT_FALSE(help_open);
  EXPECT_EQ(actions().consultations, 0);
  EXPECT_EQ(actions().exits, 0);
}

TEST_F(AboutDialog, OpensAgainAfterItHasBeenClosed) {
  int openings = 0;
  gui::at_start([&] {
    // Each pass queues its own look and Enter key before opening the dialog. The second pass
    // starts when the first choice has returned, so two openings are counted only if the dialog
    // really came back.
    for (int i = 0; i < 2; ++i) {
      gui::run_later([&] {
        if (gui::open_dialog()) ++openings;
        gui::dialog_key_enter();
      });
      gui::choose_menu(10007);
    }
  });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(openings, 2);
}

}  // namespace
}  // namespace frame::test
