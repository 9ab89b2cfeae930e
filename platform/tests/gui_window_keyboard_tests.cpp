// The task window from the keyboard: the menu bar entered with F10 or a lone
// Alt and drawn highlighted, and where the keyboard goes while a box is open
// and once it has closed.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include "platform/boxes.h"
#include "platform/qt/res_dialog.h"
#include "platform/testsupport/innermost_dialog.h"
#include "platform/qt/qt_box_host.h"
#include "platform/qt/task_menu_bar.h"
#include "platform/qt/task_window.h"
#include "platform/qt/window_menu.h"
#include "gui_window_fixture.h"

namespace gui_test {
namespace {

// Sends simulated keys to a running task window and checks what its menu bar shows and which
// widget holds the keyboard. The functions handed to run_task_window run while the window is up:
// they press keys through the helpers here, then compare the bar's highlight, focus and painted
// pixels. Handlers wrapped by recording add events to a log and store what they see in locals
// declared before the run, so those values can still be checked once the window is gone. The focus
// tests nest further loops inside a menu command, so their answers to boxes and dialogs must be
// prepared beforehand.
qt::TaskMenuBar* bar() { return qobject_cast<qt::TaskMenuBar*>(qt::current_task_window()->menuWidget()); }

// The index counts places on the finished bar, the "&Window" popup included: here 1 is that popup
// and 3 the last item. QList::at() needs a valid index, so the bar must already be filled.
QAction* bar_item(int index) { return bar()->actions().at(index); }

// Where a key goes: an open popup, else the focus widget.
QWidget* key_target() {
  // The popup is asked for first because Qt sends keys to an open popup even while another widget
  // is still the focus widget.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  // With no focus widget at all the key still needs a receiver, and the task window is the
  // outermost one.
  return qt::current_task_window();
}

// The user's key, through Qt's shortcut map and then to its target.
void press(Qt::Key key) {
  // The target is looked up again at each press, since the key before may have opened a popup or
  // moved the focus.
  QTest::keyClick(key_target(), key);
  ui::process_events();
}

// A lone Alt: pressed and released with nothing in between.
void press_alt() {
  QWidget* target = key_target();
  // Press and release go to the one target fetched above, so a focus change caused by the press
  // cannot split the pair.
  QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
  ui::process_events();
}

// The share of the item's pixels that differ from the bar as drawn at rest.
double changed_share(const QImage& now, const QImage& plain, QAction* item) {
  // Clipping to the picture keeps pixel() in range for now. The plain picture must be at least as
  // large, because its own bounds are not checked.
  const QRect area = bar()->actionGeometry(item).intersected(now.rect());
  int changed = 0;
  // QRect's bottom() and right() are inclusive, hence <=: an item with top 0 and height 20 has
  // bottom 19, which gives 20 rows.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (now.pixel(x, y) != plain.pixel(x, y)) ++changed;
  // An empty area gives 0.0 instead of a division by zero. With 240 changed pixels in a 40 by 20
  // item the share is 240 / 800 = 0.3, which a check for more than 0.3 still rejects.
  return area.isEmpty() ? 0.0 : double(changed) / (area.width() * area.height());
}

// grab() makes the bar paint itself into a pixmap, so the picture shows its present state even if
// something covers it on the screen.
QImage bar_picture() { return bar()->grab().toImage(); }

// Keyboard focus and window shortcuts in Qt depend on the active window, so the tests here call
// this before their first key.
void start_active() {
  qt::current_task_window()->activateWindow();
  ui::process_events();
}

class KeyboardMenuBar : public GuiTest {};

// Both ways in take the same walk: enter, Right, Left, Esc. The second round starts from what the
// first left behind, so it also shows that Esc brought the bar fully back to rest.
TEST_F(KeyboardMenuBar, F10AndALoneAltEnterTheBarWithItsFirstItemDrawnHighlighted) {
  std::vector<std::string> log;
  run_task_window(recording(log), {[&] {
                    start_active();
                    // This must be taken before the first key, as it is the baseline for the later
                    // comparisons. The checks for exactly 0.0 rely on the bar at rest painting the
                    // same pixels again.
                    const QImage plain = bar_picture();
                    for (const char* how : {"F10", "Alt"}) {
                      if (std::string(how) == "F10") press(Qt::Key_F10);
                      else press_alt();
                      EXPECT_TRUE(bar()->in_keyboard_mode()) << how;
                      EXPECT_EQ(bar()->highlighted_action(), bar_item(0)) << how;
                      // Drawn, not only selected: a filled mark, whatever the style.
                      EXPECT_GT(changed_share(bar_picture(), plain, bar_item(0)), 0.3) << how;

                      press(Qt::Key_Right);
                      EXPECT_EQ(bar()->highlighted_action(), bar_item(1)) << how;
                      const QImage moved = bar_picture();
                      EXPECT_GT(changed_share(moved, plain, bar_item(1)), 0.3) << how;
                      EXPECT_EQ(changed_share(moved, plain, bar_item(0)), 0.0) << how;
                      press(Qt::Key_Left);
                      EXPECT_EQ(bar()->highlighted_action(), bar_item(0)) << how;

                      press(Qt::Key_Escape);
                      EXPECT_FALSE(bar()->in_keyboard_mode()) << how;
                      EXPECT_EQ(bar()->highlighted_action(), nullptr) << how;
                      EXPECT_EQ(changed_share(bar_picture(), plain, bar_item(0)), 0.0) << how;
                      // Dropping the highlight is not enough: the bar must also have given up the
                      // focus, or later keys would still go to it.
                      EXPECT_FALSE(bar()->hasFocus()) << how;
                    }
                    // F10 once more leaves the bar, as Esc does.
                    press(Qt::Key_F10);
                    press(Qt::Key_F10);
                    EXPECT_EQ(bar()->highlighted_action(), nullptr);
                    ui::close_task_window();
                  }});
  // rfind with position 0 matches only at the start of the string, so this is a prefix test;
  // creation, size and close entries may be in the log.
  EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& s) { return s.rfind("e_menu", 0) == 0; }))
      << "entering and leaving the bar runs no command";
}

TEST_F(KeyboardMenuBar, EnterRunsTheHighlightedCommandAndTheBarShowsNoHighlightMeanwhile) {
  std::vector<std::string> log;
  QAction* highlighted_during = nullptr;
  // Starts as true so that the final check can pass only if the handler ran and stored false. The
  // null start value of highlighted_during proves nothing by itself; there the count of e_menu
  // entries shows that the handler ran.
  bool bar_focused_during = true;
  run_task_window(recording(log,
                            [&](Window, const Event& e) -> std::optional<long> {
                              // get_if gives null for other kinds of event, so m is tested before
                              // its id is read.
                              if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_third) {
                                highlighted_during = bar()->highlighted_action();
                                bar_focused_during = bar()->hasFocus();
                                return 0;
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    start_active();
                    press(Qt::Key_F10);
                    // The bar: "Консультация", "&Window", "О программе", "Выход".
                    press(Qt::Key_Left);
                    // Left from the first item wraps round to the last: four items, so index 0
                    // goes to 3.
                    ASSERT_EQ(bar()->highlighted_action(), bar_item(3));
                    press(Qt::Key_Return);
                    EXPECT_FALSE(bar()->in_keyboard_mode());
                    ui::close_task_window();
                  }});
  // The second number is the key state, 0 because Enter was pressed without a modifier.
  EXPECT_EQ(std::count(log.begin(), log.end(), "e_menu(10008,0)"), 1);
  EXPECT_EQ(highlighted_during, nullptr);
  EXPECT_FALSE(bar_focused_during) << "the keyboard goes back before the command runs";
}

TEST_F(KeyboardMenuBar, DownOrEnterOpensTheWindowPopupAndEscClosesItThenLeavesTheBar) {
  std::vector<std::string> log;
  run_task_window(recording(log), {[&] {
                    start_active();
                    QMenu* popup = qt::current_task_window()->window_menu();
                    for (Qt::Key opener : {Qt::Key_Down, Qt::Key_Return}) {
                      press(Qt::Key_F10);
                      press(Qt::Key_Right);
                      // Makes sure that place 1 really holds the popup before the opening key is
                      // sent, since the checks below rely on it.
                      ASSERT_EQ(bar_item(1)->menu(), popup);
                      press(opener);
                      EXPECT_TRUE(popup->isVisible()) << "opened with key " << opener;
                      EXPECT_EQ(bar()->highlighted_action(), bar_item(1)) << opener;
                      // This Esc goes to the popup, which key_target prefers while it is open. The
                      // next one finds no popup and reaches the bar, so the second round starts
                      // from rest.
                      press(Qt::Key_Escape);
                      EXPECT_FALSE(popup->isVisible()) << opener;
                      press(Qt::Key_Escape);
                      EXPECT_EQ(bar()->highlighted_action(), nullptr) << opener;
                    }
                    ui::close_task_window();
                  }});
  EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& s) { return s.rfind("e_menu", 0) == 0; }));
}

// Where the keyboard is while a box is open and once it has closed.
using KeyboardFocus = RealBoxTest;

// The order is: the command opens the note, on_each_box's function runs while the note is open and
// ends it with Enter, dlg_Note returns, and only then is the active window read again.
TEST_F(KeyboardFocus, ABoxTakesTheActivationBackFromTheBlockedTaskWindowAndReturnsItWhenClosed) {
  std::vector<std::string> log;
  QWidget* active_at_open = nullptr;
  QWidget* active_after_task_click = nullptr;
  QWidget* box = nullptr;
  ui::on_each_box([&](const ui::BoxInfo&) {
    // The pointer is kept for comparison only. The box may be gone by the time of the checks, so
    // it must not be followed there.
    box = QApplication::activeModalWidget();
    box->activateWindow();  // as the window system does for a new window
    ui::process_events();
    active_at_open = QApplication::activeWindow();
    // A click on the blocked window: the window system activates it.
    qt::current_task_window()->activateWindow();
    // The box can take the activation back only while events are handled, so this has to run
    // before the active window is read.
    ui::process_events();
    active_after_task_click = QApplication::activeWindow();
    ui::box_key_enter();
  });
  QWidget* active_after_close = nullptr;
  QWidget* task = nullptr;
  run_task_window(recording(log,
                            [&](Window, const Event& e) -> std::optional<long> {
                              if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_first) {
                                dlg_Note("Note", "text");
                                ui::process_events();
                                active_after_close = QApplication::activeWindow();
                                return 0;
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    start_active();
                    task = qt::current_task_window();
                    ui::choose_menu(id_first);
                    ui::close_task_window();
                  }});
  // If no box had opened, box and the two active pointers would all be null and the comparisons
  // below would pass without testing anything.
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(active_at_open, box);
  EXPECT_EQ(active_after_task_click, box);
  EXPECT_EQ(active_after_close, task);
}

TEST_F(KeyboardFocus, ABoxFromADialogGivesTheKeyboardBackToTheDialog) {
  std::vector<std::string> log;
  QWidget* dialog_widget = nullptr;
  QWidget* active_after_note = nullptr;
  ui::on_each_box([&](const ui::BoxInfo&) { ui::box_press(0); });
  auto dialog_handler = ui::ok_ends_dialog([&] {
    // Must be asked before the note opens, while the dialog is still the innermost one.
    dialog_widget = platform::testing::innermost_dialog();
    dlg_Note("Note", "from the dialog");
    ui::process_events();
    active_after_note = QApplication::activeWindow();
  });
  QWidget* active_after_dialog = nullptr;
  QWidget* task = nullptr;
  run_task_window(recording(log, opens_dialog(dialog_handler, &log)),
                  {[&] {
                    start_active();
                    task = qt::current_task_window();
                    // Queued before the command is chosen, because choose_menu(id_second) does not
                    // come back until the dialog has ended; a click placed after it would come too
                    // late.
                    ui::run_later([] { ui::dialog_click(1); });
                    ui::choose_menu(id_second);
                    ui::process_events();
                    active_after_dialog = QApplication::activeWindow();
                    ui::close_task_window();
                  }});
  ASSERT_NE(dialog_widget, nullptr);
  EXPECT_EQ(active_after_note, dialog_widget);
  EXPECT_EQ(active_after_dialog, task);
}

}  // namespace
}  // namespace gui_test
