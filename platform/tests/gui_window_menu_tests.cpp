// The task window's menu bar, the "&Window" menu and the road of commands.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "platform/qt/menu_bar_layout.h"
#include "platform/qt/message_window.h"
#include "platform/qt/task_window.h"
#include "platform/qt/window_menu.h"
#include "platform/toolbox.h"
#include "gui_window_fixture.h"

namespace gui_test {
namespace {


// Checks where the "&Window" popup stands on the menu bar, what it lists and how a chosen command
// travels. The place is worked out by lay_out_menu_bar from resource data alone, so a table of
// such cases covers it without a window. The remaining tests run a task window: program commands
// and document entries reach its handler as e_menu, where 0 ends the matter and nullopt lets the
// library act, for instance by activating the document. The modal tests queue their checks with
// run_later first, since the command that opens the dialog returns only after it has ended.
struct PlacementCase {
  const char* name;
  std::vector<unsigned> options;
  bool mdi;
  // The index of the item the popup goes in front of. It equals the number of items when the popup
  // comes last, and is empty when there is no popup.
  std::optional<std::size_t> window_at;
  // The flags expected afterwards, in the same order. With a popup, the first item that has 0x4000
  // set loses that bit; later ones keep it.
  std::vector<unsigned> options_after;
};

TEST(MenuBarLayout, WindowMenuGoesBeforeTheFirstRightJustifiedItemAndClearsItsFlag) {
  // In the first row item 1 is the first with 0x4000 set, so the popup goes to 1 and 0x4400
  // becomes 0x0400. In the fourth row item 2 carries the bit too, but the search has already
  // stopped at item 1, so 0x4480 stays as it is.
  const PlacementCase cases[] = {
      {"flag on the second item", {0x0400, 0x4400, 0x0480}, true, 1, {0x0400, 0x0400, 0x0480}},
      {"no flag: after the last", {0x0400, 0x0400, 0x0480}, true, 3, {0x0400, 0x0400, 0x0480}},
      {"flag on the first item", {0x4400, 0x0400, 0x0480}, true, 0, {0x0400, 0x0400, 0x0480}},
      {"only the first flag counts", {0x0400, 0x4400, 0x4480}, true, 1, {0x0400, 0x0400, 0x4480}},
      {"not MDI: no popup, flags kept", {0x0400, 0x4400, 0x0480}, false, std::nullopt, {0x0400, 0x4400, 0x0480}},
  };
  for (const PlacementCase& c : cases) {
    MenuResource menu;
    for (std::size_t i = 0; i < c.options.size(); ++i)
      menu.items.push_back(MenuItemResource{c.options[i], unsigned(10006 + i), "item"});
    const qt::MenuBarLayout layout = qt::lay_out_menu_bar(menu, c.mdi);
    EXPECT_EQ(layout.window_menu_at, c.window_at) << c.name;
    std::vector<unsigned> options;
    // Reads the items of the layout, not those of the resource, because the cleared flag shows
    // only there. Comparing the whole list also catches a lost or reordered item.
    for (const MenuItemResource& item : layout.items) options.push_back(item.option);
    EXPECT_EQ(options, c.options_after) << c.name;
  }
}

class MenuBar : public GuiTest {};

// A task-window behaviour that creates the message window, as the frame does.
Behaviour creates_message_window() {
  return [](Window, const Event& e) -> std::optional<long> {
    // The message window is made on the side and the event is still declined, so creation goes on
    // as it would without this behaviour.
    if (std::holds_alternative<e_create>(e)) MSG_CREATE(100);
    return std::nullopt;
  };
}

// A second document window beside the message window, titled "Other".
QMdiSubWindow* open_other_document() {
  // Qt wraps the editor in a new sub-window that belongs to the area, so neither needs deleting
  // here.
  QMdiSubWindow* other = qt::current_task_window()->mdi_area()->addSubWindow(new QPlainTextEdit);
  other->setWindowTitle("Other");
  // A sub-window added to an area that is already visible stays hidden until it is shown.
  other->show();
  return other;
}

TEST_F(MenuBar, TitlesFollowTheRightJustifyFlag) {
  struct Case {
    // Counted from 0 over the resource's own items, without the popup; -1 flags none. With 1 the
    // flag is on the second item, so the popup takes its place and that item moves to third.
    int flagged;
    bool mdi;
    std::vector<Text> titles;
  };
  const Case cases[] = {
      {1, true, {"Консультация"_t, "&Window", "О программе"_t, "Выход"_t}},
      {-1, true, {"Консультация"_t, "О программе"_t, "Выход"_t, "&Window"}},
      {1, false, {"Консультация"_t, "О программе"_t, "Выход"_t}},
  };
  for (const Case& c : cases) {
    // Has to come before the run, because the menu is read from the installed resources while the
    // window is being set up.
    install_resources(test_resources(c.flagged));
    std::vector<std::string> log;
    std::vector<Text> seen;
    run_task_window(recording(log), {[&] {
                                       seen = ui::menu_bar_titles();
                                       ui::close_task_window();
                                     }},
                    c.mdi);
    EXPECT_EQ(seen, c.titles) << "flagged item " << c.flagged << (c.mdi ? " MDI" : " SDI");
  }
}

TEST_F(MenuBar, RightClickOffersNoWayToHideTheBars) {
  std::vector<std::string> log;
  bool popup_seen = false, bar_still_shown = false;
  run_task_window(recording(log,
                            [](Window w, const Event& e) -> std::optional<long> {
                              if (std::holds_alternative<e_create>(e)) {
                                // By default a QMainWindow answers a right click with a menu for
                                // hiding its toolbars, and with no toolbar that menu would have
                                // nothing to list. The button is there to make the check
                                // meaningful.
                                tb_ctrl button;
                                button.id = 10027;
                                button.raised_bitmap = button.disabled_bitmap = idb_raised;
                                button.pressed_bitmap = idb_pressed;
                                TOOLBAR_CREATE(tb_top, w, {button});
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    // Were a popup opened, this closes it from inside its loop.
                    ui::run_later([&] {
                      // Queued before the click is sent, since a popup running its own loop would
                      // keep sendEvent from returning.
                      if (QWidget* popup = QApplication::activePopupWidget()) {
                        popup_seen = true;
                        popup->close();
                      }
                    });
                    qt::TaskWindow* task = qt::current_task_window();
                    const QPoint on_bar = task->menuBar()->geometry().center();
                    // The event carries the point twice, relative to the task window and on the
                    // screen. The menu bar's geometry is already in the task window's coordinates,
                    // so its centre can be used as it is.
                    QContextMenuEvent right_click(QContextMenuEvent::Mouse, on_bar, task->mapToGlobal(on_bar));
                    // sendEvent delivers at once and does not take ownership, so the event may
                    // live on the stack.
                    QCoreApplication::sendEvent(task, &right_click);
                    // Lets the queued function run even when no popup opened; it then finds
                    // nothing and leaves popup_seen false.
                    ui::process_events();
                    bar_still_shown = ui::toolbar_rect(true).has_value() && ui::toolbar_buttons().size() == 1;
                    ui::close_task_window();
                  }});
  EXPECT_FALSE(popup_seen);
  EXPECT_TRUE(bar_still_shown);
}

TEST_F(MenuBar, WindowMenuListsItsCommandsAndTheDocumentWindows) {
  std::vector<std::string> log;
  std::vector<int> before, after;
  run_task_window(recording(log, creates_message_window()),
                  {[&] {
                    before = ui::window_menu_commands();
                    ui::close_message_window();
                    // The same query again: the entry 9300 must have gone with its window, while
                    // the three fixed commands stay.
                    after = ui::window_menu_commands();
                    ui::close_task_window();
                  }});
  EXPECT_EQ(before, (std::vector<int>{9201, 9202, 9203, 9300}));
  EXPECT_EQ(after, (std::vector<int>{9201, 9202, 9203}));
}

TEST_F(MenuBar, CommandsArriveAsMenuEventsWithTheKeyState) {
  std::vector<std::string> log;
  run_task_window(recording(log, creates_message_window()),
                  {[&] {
                    log.clear();
                    ui::choose_menu(id_first);
                    // The key state is a sum of bits: Shift and Control together arrive as 3, and
                    // Alt further down as 4.
                    ui::choose_menu(id_second, c_Shift | c_Control);
                    // With the message window active, the next command must still go to the task
                    // window's handler.
                    ui::activate_message_window();
                    EXPECT_TRUE(ui::message_window_active());
                    ui::choose_menu(id_third, c_Alt);
                    // The two marks enclose the window commands. As "mark" and "end" must be
                    // neighbours in the log, none of the three may have been sent to the handler.
                    log.push_back("mark");
                    // The library carries these out itself.
                    ui::choose_menu(cmd_window_tile);
                    ui::choose_menu(cmd_window_cascade);
                    ui::choose_menu(cmd_window_arrange);
                    log.push_back("end");
                    ui::close_task_window();
                  }});
  const std::vector<std::string> expected = {"e_menu(10006,0)", "e_menu(10007,3)", "e_menu(10008,4)", "mark", "end",
                                             "e_closerequest",  "e_destroy"};
  EXPECT_EQ(without_sizes(log), expected);
}

TEST_F(MenuBar, ADeclinedDocumentEntryActivatesItsWindow) {
  std::vector<std::string> log;
  bool handled = false;
  run_task_window(recording(log,
                            [&handled](Window, const Event& e) -> std::optional<long> {
                              if (std::holds_alternative<e_create>(e)) MSG_CREATE(100);
                              // The flag is captured by reference, so a step can switch between
                              // handling and declining while the window runs.
                              if (std::holds_alternative<e_menu>(e) && handled) return 0;
                              return std::nullopt;
                            }),
                  {[&] {
                    QMdiArea* area = qt::current_task_window()->mdi_area();
                    QMdiSubWindow* other = open_other_document();
                    area->setActiveSubWindow(other);
                    // Entries are numbered from 9300 on: the message window, created first, has
                    // 9300 and the other document 9301.
                    ASSERT_EQ(ui::window_menu_commands(), (std::vector<int>{9201, 9202, 9203, 9300, 9301}));
                    // The message window must be inactive at the start, or the later activation
                    // would prove nothing.
                    ASSERT_FALSE(ui::message_window_active());
                    // Handled by the handler: no default processing.
                    handled = true;
                    ui::choose_menu(9300);
                    EXPECT_FALSE(ui::message_window_active());
                    handled = false;
                    ui::choose_menu(9300);
                    EXPECT_TRUE(ui::message_window_active());
                    ui::close_task_window();
                  }});
  // Both choices reached the handler; only the answer decided whether the window was activated.
  EXPECT_EQ(std::count(log.begin(), log.end(), "e_menu(9300,0)"), 2);
}

TEST_F(MenuBar, ChoosingAMinimisedDocumentWindowRestoresAndActivatesIt) {
  std::vector<std::string> log;
  run_task_window(recording(log, creates_message_window()),
                  {[&] {
                    QMdiArea* area = qt::current_task_window()->mdi_area();
                    QMdiSubWindow* other = open_other_document();
                    // Minimised first, and the other document activated afterwards, so that the
                    // message window is both minimised and inactive when its entry is chosen.
                    ui::set_message_window_state(ui::DocState::Minimised);
                    area->setActiveSubWindow(other);
                    ASSERT_FALSE(ui::message_window_active());
                    ui::choose_menu(9300);
                    EXPECT_TRUE(ui::message_window_active());
                    EXPECT_FALSE(qt::current_message_window()->isMinimized());
                    // Restoring must lead back to the normal size and not overshoot to maximised.
                    EXPECT_FALSE(qt::current_message_window()->isMaximized());
                    // A maximised one stays as it is.
                    ui::set_message_window_state(ui::DocState::Maximised);
                    area->setActiveSubWindow(other);
                    ui::choose_menu(9300);
                    EXPECT_TRUE(ui::message_window_active());
                    // The restore is meant for minimised windows. Applied to this one as well, it
                    // would shrink a maximised window whenever it was chosen.
                    EXPECT_TRUE(qt::current_message_window()->isMaximized());
                    ui::close_task_window();
                  }});
  EXPECT_EQ(std::count(log.begin(), log.end(), "e_menu(9300,0)"), 2);
}

TEST_F(MenuBar, NoCommandReachesTheHandlerWhileAModalDialogIsOpen) {
  std::vector<std::string> log;
  std::vector<std::string> during;
  // Starts as true, so the final check passes only if the queued function ran and found the task
  // window disabled.
  bool enabled_during = true;
  Window task;
  // Declared outside the run so that it is still there whenever the dialog calls it.
  auto dialog_handler = ui::ok_ends_dialog();
  run_task_window(recording(log,
                            [&](Window w, const Event& e) -> std::optional<long> {
                              if (std::holds_alternative<e_create>(e)) {
                                task = w;
                                tb_ctrl button;
                                button.id = 10027;
                                button.raised_bitmap = button.disabled_bitmap = idb_raised;
                                button.pressed_bitmap = idb_pressed;
                                button.text = "New;New file";
                                TOOLBAR_CREATE(tb_top, w, {button});
                              }
                              if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_second) {
                                // Returns only when the modal dialog has ended, which is why
                                // "dialog ended" is logged directly after it and why the queued
                                // function runs inside this call.
                                win_CreateResDialog(w, wd_Modal, idd_dialog, dialog_handler, 0);
                                log.push_back("dialog ended");
                                return 0;
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    ui::run_later([&] {
                      // Remembers how long the log is, so that only what the blocked attempts add
                      // is cut out below. It already holds two entries, "e_create" and
                      // "e_menu(10007,0)", besides any sizes.
                      const std::size_t before = log.size();
                      enabled_during = ui::task_window_enabled();
                      ui::choose_menu(id_first);
                      // A command that bypasses the greyed bar (as a shortcut would) is shut out too.
                      for (QAction* action : qt::current_task_window()->menuBar()->actions())
                        if (action->data().toInt() == id_first) action->trigger();
                      ui::click_toolbar_button(10027);
                      // A close request is shut out as well: neither e_closerequest nor e_destroy
                      // may appear during the dialog.
                      ui::close_task_window();
                      // Copied before the dialog is ended, since after that "dialog ended" and
                      // later commands join the log. The iterators are taken only now because
                      // growth of the vector would have invalidated earlier ones.
                      during.assign(log.begin() + static_cast<long>(before), log.end());
                      // Without this click the dialog would stay open and choose_menu(id_second)
                      // would not return.
                      ui::dialog_click(1);
                    });
                    ui::choose_menu(id_second);
                    EXPECT_TRUE(ui::task_window_enabled());
                    // The same command, button and close request as before, now expected in the
                    // log. This shows that the earlier silence came from the dialog and not from a
                    // wrong id.
                    ui::choose_menu(id_first);
                    ui::click_toolbar_button(10027);
                    ui::close_task_window();
                  }});
  EXPECT_FALSE(enabled_during);
  EXPECT_EQ(during, std::vector<std::string>{});
  const std::vector<std::string> expected = {"e_create",        "e_menu(10007,0)", "dialog ended",
                                             "e_menu(10006,0)", "e_menu(10027,0)", "e_closerequest",
                                             "e_destroy"};
  EXPECT_EQ(without_sizes(log), expected);
}

// The "&Window" menu's own commands and its document entries are shut as
// well while a dialog is open, even when triggered past the greyed bar; once
// it has ended, Tile tiles again.
TEST_F(MenuBar, NoWindowMenuCommandActsWhileAModalDialogIsOpen) {
  std::vector<std::string> log;
  std::vector<std::string> during;
  // An odd place and size that tiling is not expected to produce, so an unwanted move or a missing
  // one shows in a plain comparison.
  const QRect placed(13, 17, 160, 90);
  QRect while_open;
  QRect after;
  auto dialog_handler = [](Window dialog, const Event& e) -> std::optional<long> {
    // Control 1 ends the dialog, and the later dialog_click(1) relies on that. Other events are
    // declined.
    if (const auto* c = std::get_if<e_control>(&e); c && c->id == 1) {
      win_Destroy(dialog);
      return 0;
    }
    return std::nullopt;
  };
  const Behaviour messages = creates_message_window();
  const Behaviour dialog = opens_dialog(dialog_handler);
  run_task_window(recording(log,
                            [&](Window w, const Event& e) -> std::optional<long> {
                              // The first behaviour that gives an answer wins. e_create must pass
                              // through the dialog behaviour unanswered, or the message window
                              // would not be created.
                              if (const std::optional<long> result = dialog(w, e)) return result;
                              return messages(w, e);
                            }),
                  {[&] {
                    QMdiSubWindow* document = qt::current_message_window();
                    // Set before the dialog opens, so the same rectangle serves as the starting
                    // point for both the blocked commands and the final Tile.
                    document->setGeometry(placed);
                    ui::run_later([&] {
                      const std::size_t before = log.size();
                      qt::WindowMenu* menu = qt::current_task_window()->window_menu();
                      // Brings the document entries up to date first, because the loop below uses
                      // the result of action_of without a null test and needs an action for
                      // cmd_window_first_document.
                      menu->rebuild_document_entries();
                      for (int id : {cmd_window_tile, cmd_window_cascade, cmd_window_arrange, cmd_window_first_document})
                        menu->action_of(id)->trigger();
                      ui::process_events();
                      // Read after the events are handled and before the dialog ends, so a delayed
                      // move would still be caught while the commands ought to be shut.
                      while_open = document->geometry();
                      during.assign(log.begin() + static_cast<long>(before), log.end());
                      ui::dialog_click(1);
                    });
                    ui::choose_menu(id_second);
                    // Runs after the dialog has ended. It also proves that Tile does move this
                    // document, without which the unchanged geometry during the dialog would mean
                    // little.
                    ui::choose_menu(cmd_window_tile);
                    after = document->geometry();
                    ui::close_task_window();
                  }});
  EXPECT_EQ(during, std::vector<std::string>{});
  EXPECT_EQ(while_open, placed);
  EXPECT_NE(after, placed) << "Tile works again once the dialog has ended";
}

}  // namespace
}  // namespace gui_test
