// Modal dialogs from templates: layout in dialog units, focus, the keys,
// the close box and win_Destroy.
#include <QApplication>
#include <QFontMetrics>

#include "platform/boxes.h"
#include "platform/testsupport/scripted_box_host.h"
#include "platform/qt/dialog_units.h"
#include "platform/runtime.h"
#include "gui_window_fixture.h"

namespace gui_test {
namespace {

// Each of the four numbers is scaled and rounded by itself, so a width is not the gap between two
// rounded edges. In the second case the right edge would be (122+141)*7/4 = 460.25, and 460 less
// 214 gives 246, but 141*7/4 must come out as 247.
TEST(DialogUnits, AreQuartersOfTheAverageWidthAndEighthsOfTheHeightRounded) {
  struct Case {
    qt::DialogBaseUnits units;
    int x, y, w, h;
    QRect pixels;
  };
  const Case cases[] = {
      {{6, 13}, 52, 76, 36, 16, QRect(78, 124, 54, 26)},   // 76*13/8 = 123.5 rounds up
      {{7, 16}, 122, 26, 141, 97, QRect(214, 52, 247, 194)},  // 122*7/4 = 213.5, 141*7/4 = 246.75
      {{8, 16}, 0, 0, 1, 1, QRect(0, 0, 2, 2)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qt::dialog_rect_to_pixels(c.units, c.x, c.y, c.w, c.h), c.pixels) << c.x << "," << c.y;
}

TEST(DialogUnits, BaseUnitsComeFromTheFont) {
  const QFont font = QApplication::font();
  const QFontMetrics metrics(font);
  const qt::DialogBaseUnits units = qt::dialog_base_units(font);
  const double average = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
  // The unit is a rounded average, so it may lie up to half a pixel off; the tiny extra allows for
  // floating-point error when the average falls exactly on a half. The height needs no tolerance
  // because it is taken over as it is.
  EXPECT_NEAR(units.x, average, 0.5 + 1e-9);
  EXPECT_EQ(units.y, metrics.height());
}

class Dialog : public GuiTest {
 protected:
  // Opens dialog `resource` from command 10007 of the task window and runs
  // `inside` in its modal loop; the log holds both handlers' events.
  void open_and(int resource, Behaviour dialog_behaviour, std::function<void()> inside) {
    run_task_window(recording(task_log_,
                              [&, resource, dialog_behaviour](Window w, const Event& e) -> std::optional<long> {
                                const auto* m = std::get_if<e_menu>(&e);
                                if (m == nullptr || m->id != id_second) return std::nullopt;
                                win_CreateResDialog(w, wd_Modal, resource, recording(dialog_log_, dialog_behaviour),
                                                    0);
                                // Reached only when the modal call comes back, so this entry marks
                                // the end of the dialog. If the call raises an error instead, the
                                // entry is missing.
                                task_log_.push_back("returned");
                                return 0;
                              }),
                    {[&, inside] {
                      // Queued before the menu command because choose_menu does not come back
                      // until the dialog has ended; a step placed after it would find nothing to
                      // act on. Whatever is queued has to end the dialog if one opened.
                      ui::run_later(inside);
                      ui::choose_menu(id_second);
                      after_open_ = ui::open_dialog().has_value();
                      ui::close_task_window();
                    }});
  }
  std::vector<std::string> task_log_;
  std::vector<std::string> dialog_log_;
  // Starts as true so that a check for false passes only if the script got as far as reading it.
  bool after_open_ = true;
};

// The About dialog's handler: OK ends the dialog, everything else is declined.
const EventHandler ok_closes = ui::ok_ends_dialog();

TEST_F(Dialog, IsLaidOutInDialogUnitsWithTheFocusOnTheFirstControlThatTakesIt) {
  std::optional<ui::DialogInfo> info;
  open_and(idd_dialog, ok_closes, [&] {
    info = ui::open_dialog();
    ui::dialog_click(1);
  });
  ASSERT_TRUE(info);
  EXPECT_EQ(info->caption, Text("О программе"_t));
  const qt::DialogBaseUnits units = qt::dialog_base_units(QApplication::font());
  const QRect frame = qt::dialog_rect_to_pixels(units, 122, 26, 141, 97);
  EXPECT_EQ(info->geometry, (ui::Rect{frame.x(), frame.y(), frame.width(), frame.height()}));
  ASSERT_EQ(info->controls.size(), 3u);
  // The text control stands first in the list but does not take the focus, so the button at index
  // 1 gets it.
  const ui::DialogInfo::Control& ok = info->controls[1];
  EXPECT_EQ(ok.id, 1);
  EXPECT_EQ(ok.text, "OK");
  const QRect ok_pixels = qt::dialog_rect_to_pixels(units, 52, 76, 36, 16);
  EXPECT_EQ(ok.geometry, (ui::Rect{ok_pixels.x(), ok_pixels.y(), ok_pixels.width(), ok_pixels.height()}));
  EXPECT_TRUE(ok.focused);
  EXPECT_TRUE(ok.is_default);
  EXPECT_EQ(info->controls[0].id, 10001);
  EXPECT_EQ(info->controls[0].text, Text("Пример ЭС на логике"_t));
  EXPECT_FALSE(info->controls[0].focused);
  EXPECT_FALSE(info->controls[0].is_default);
}

TEST_F(Dialog, EnterClicksTheDefaultButtonAndWinDestroyEndsTheDialog) {
  open_and(idd_dialog, ok_closes, [&] {
    // A marker in the handler's own log: e_create must stand before it and the button's event
    // after it, so the click is known to come from the key.
    dialog_log_.push_back("enter");
    ui::dialog_key_enter();
  });
  EXPECT_EQ(dialog_log_, (std::vector<std::string>{"e_create", "enter", "e_control(1,1,0)", "e_destroy"}));
  EXPECT_FALSE(after_open_);
  EXPECT_EQ(without_sizes(task_log_), (std::vector<std::string>{"e_create", "e_menu(10007,0)", "returned",
                                                                 "e_closerequest", "e_destroy"}));
}

TEST_F(Dialog, EscapeIsCommandTwoAndLeavesTheDialogOpen) {
  bool open_after_escape = false;
  open_and(idd_dialog, ok_closes, [&] {
    ui::dialog_key_escape();
    open_after_escape = ui::open_dialog().has_value();
    // Nothing else would end this dialog: the handler declines command 2, and declining it closes
    // nothing. Without the click open_and would not return.
    ui::dialog_click(1);
  });
  EXPECT_TRUE(open_after_escape);
  EXPECT_EQ(dialog_log_, (std::vector<std::string>{"e_create", "e_menu(2,0)", "e_control(1,1,0)", "e_destroy"}));
}

TEST_F(Dialog, EscapeClicksControlTwoWhenThereIsOne) {
  bool open_after_escape = false;
  // This template has a control with id 2, so the key turns into that control's e_control(2,1,0)
  // in place of e_menu(2,0). The handler ends the dialog for id 1 only, hence the click
  // afterwards.
  open_and(idd_dialog_with_cancel, ok_closes, [&] {
    ui::dialog_key_escape();
    open_after_escape = ui::open_dialog().has_value();
    ui::dialog_click(1);
  });
  EXPECT_TRUE(open_after_escape);
  EXPECT_EQ(dialog_log_, (std::vector<std::string>{"e_create", "e_control(2,1,0)", "e_control(1,1,0)", "e_destroy"}));
}

TEST_F(Dialog, TheCloseBoxEndsTheDialogWhenTheHandlerDeclines) {
  open_and(idd_dialog, ok_closes, [&] { ui::dialog_close_box(); });
  EXPECT_FALSE(after_open_);
  EXPECT_EQ(dialog_log_, (std::vector<std::string>{"e_create", "e_closerequest", "e_destroy"}));
}

TEST_F(Dialog, TheCloseBoxLeavesTheDialogOpenWhenTheHandlerHandlesIt) {
  bool open_after_close_box = false;
  auto keep_open = [](Window dialog, const Event& e) -> std::optional<long> {
    // Any value counts as handled and stops the default closing; nullopt would let it go on to
    // e_destroy. The other events still pass to ok_closes, so the click can end the dialog.
    if (std::holds_alternative<e_closerequest>(e)) return 0;
    return ok_closes(dialog, e);
  };
  open_and(idd_dialog, keep_open, [&] {
    ui::dialog_close_box();
    open_after_close_box = ui::open_dialog().has_value();
    ui::dialog_click(1);
  });
  EXPECT_TRUE(open_after_close_box);
  EXPECT_EQ(dialog_log_, (std::vector<std::string>{"e_create", "e_closerequest", "e_control(1,1,0)", "e_destroy"}));
}

TEST_F(Dialog, TheClickedControlComesWithItsOwnWindowHandle) {
  Window control, dialog_window;
  open_and(
      idd_dialog,
      [&](Window dialog, const Event& e) -> std::optional<long> {
        if (const auto* c = std::get_if<e_control>(&e)) {
          control = c->control;
          dialog_window = dialog;
        }
        return ok_closes(dialog, e);
      },
      [] { ui::dialog_click(1); });
  EXPECT_TRUE(control);
  EXPECT_TRUE(dialog_window);
  EXPECT_NE(control, dialog_window);
}

TEST_F(Dialog, AMissingTemplateInsideAHandlerIsReportedAndTheProgramGoesOn) {
  ScriptedBoxHost boxes;
  BoxHostGuard guard(boxes);
  bool dialog_seen = true;
  // No template has this number, so the error leaves the handler before a dialog opens. The queued
  // step still runs later, and since dialog_seen starts as true, false proves that it ran.
  open_and(424242, ok_closes, [&] { dialog_seen = ui::open_dialog().has_value(); });
  EXPECT_FALSE(dialog_seen);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].kind, BoxKind::ProgramError);
  EXPECT_EQ(boxes.boxes()[0].caption, "Program Error");
  EXPECT_NE(boxes.boxes()[0].text.find("6050"), Text::npos) << boxes.boxes()[0].text;
  // The handler call ended at the error; the close request after it still came.
  EXPECT_EQ(without_sizes(task_log_),
            (std::vector<std::string>{"e_create", "e_menu(10007,0)", "e_closerequest", "e_destroy"}));
  EXPECT_TRUE(dialog_log_.empty());
}

}  // namespace
}  // namespace gui_test
