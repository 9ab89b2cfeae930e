// The task window's life: creation and sizes, close requests, destruction,
// and run-time errors inside its handler.
#include <QMdiArea>

#include "platform/boxes.h"
#include "platform/testsupport/scripted_box_host.h"
#include "platform/qt/task_window.h"
#include "platform/runtime.h"
#include "platform/toolbox.h"
#include "gui_window_fixture.h"

namespace gui_test {
namespace {

// Takes task windows from creation to destruction and checks which events their handlers get and
// in what order. recording writes an event to the log as text before it asks the test's own
// function; an answer of 0 means handled, while nullopt leaves the event to the default
// processing, which is what closes and destroys the window. Steps act on the window from inside
// its loop and put their own marks into the same log, so a mark's place shows whether an event
// came before or after a call returned. A missing menu resource and the global attributes are
// tested as well.
class TaskWindowLife : public GuiTest {};

bool is_create(const Event& e) { return std::holds_alternative<e_create>(e); }
// Other kinds of event give a null pointer, which is tested before the id is read, so any event
// may be passed in.
bool is_menu(const Event& e, int id) {
  const auto* m = std::get_if<e_menu>(&e);
  return m != nullptr && m->id == id;
}

TEST_F(TaskWindowLife, CreateComesFirstWithTheMdiAreaInPlaceThenTheClientSize) {
  std::vector<std::string> log;
  bool mdi_area_at_create = false;
  Window message_at_create;
  ui::Rect client;
  run_task_window(recording(log,
                            [&](Window w, const Event& e) -> std::optional<long> {
                              if (is_create(e)) {
                                // The null test comes first, so handle() and mdi_area() are
                                // reached only if the window can already be found. This has to be
                                // looked at inside the handler, since later the state at creation
                                // can no longer be seen.
                                mdi_area_at_create = qt::current_task_window() != nullptr &&
                                                     qt::current_task_window()->handle() == w &&
                                                     qt::current_task_window()->mdi_area() != nullptr;
                                // The message window lives in the MDI area, so creating it this
                                // early works only if the area is already there. The returned
                                // handle is tested for truth after the run.
                                message_at_create = MSG_CREATE(100);
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    client = ui::task_client_rect();
                    ui::close_task_window();
                  }});
  // Guards the reads of entries 0 and 1 below; more entries follow from the close.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "e_create");
  // The expected text is built from the size measured in the step: a client area of 640 by 480
  // would have to be logged as "e_size(640,480)".
  EXPECT_EQ(log[1], "e_size(" + std::to_string(client.width) + "," + std::to_string(client.height) + ")");
  EXPECT_GT(client.width, 0);
  EXPECT_TRUE(mdi_area_at_create);
  EXPECT_TRUE(message_at_create);
}

TEST_F(TaskWindowLife, EverySizeChangeIncludingMinimiseSendsASize) {
  std::vector<std::string> log;
  run_task_window(recording(log), {[&] {
                    // Drops the creation and the first size, so that entry 0 is the one caused by
                    // the resize.
                    log.clear();
                    ui::resize_task_window(500, 400);
                    // The mark goes in after the call has returned. As the size entry must stand
                    // before it, the event has to be sent within the call, not left in a queue.
                    log.push_back("resized");
                    ui::minimise_task_window();
                    log.push_back("minimised");
                    ui::restore_task_window();
                    ui::close_task_window();
                  }});
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[0], "e_size(500,400)");
  EXPECT_EQ(log[1], "resized");
  EXPECT_EQ(log[2], "e_size(0,0)");
  EXPECT_EQ(log[3], "minimised");
  // Restoring sends the size from before the minimising again, although the window was not resized
  // in between.
  EXPECT_EQ(log[4], "e_size(500,400)");
}

TEST_F(TaskWindowLife, ADeclinedCloseRequestClosesTheDocumentsThenDestroysTheWindow) {
  std::vector<std::string> log;
  bool returned = false;
  run_task_window(recording(log,
                            [&](Window, const Event& e) -> std::optional<long> {
                              if (is_create(e)) MSG_CREATE(100);
                              // At e_destroy both windows must already be gone: the documents are
                              // closed first, and the task window can no longer be found while its
                              // last event is handled.
                              if (std::holds_alternative<e_destroy>(e)) {
                                log.push_back(ui::message_window() ? "message window open" : "message window gone");
                                log.push_back(ui::task_window_exists() ? "task window listed" : "task window gone");
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    log.clear();
                    ui::close_task_window();
                    // Reached only if close_task_window returns to the step that called it, even
                    // though the window was destroyed inside the call.
                    returned = true;
                  }});
  EXPECT_TRUE(returned);
  EXPECT_FALSE(ui::task_window_exists());
  EXPECT_EQ(task_window(), Window{});
  const std::vector<std::string> expected = {"e_closerequest", "e_destroy", "message window gone", "task window gone"};
  // Size entries are left out, so the comparison covers just the order of close request,
  // destruction and the two marks.
  EXPECT_EQ(without_sizes(log), expected);
}

TEST_F(TaskWindowLife, AHandledCloseRequestKeepsTheWindow) {
  std::vector<std::string> log;
  bool open_after_close = false;
  run_task_window(recording(log,
                            [&](Window w, const Event& e) -> std::optional<long> {
                              // The answer 0 stops the default processing, so this window cannot
                              // be closed by a request. The run needs another way out, which is
                              // the id_third command below.
                              if (std::holds_alternative<e_closerequest>(e)) return 0;
                              if (is_menu(e, id_third)) {
                                win_Destroy(w);
                                return 0;
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    ui::close_task_window();
                    open_after_close = ui::task_window_exists();
                    ui::choose_menu(id_third);
                  }});
  EXPECT_TRUE(open_after_close);
  // win_Destroy leads straight to e_destroy: there is one e_closerequest in the list, the one that
  // was refused.
  EXPECT_EQ(without_sizes(log), (std::vector<std::string>{"e_create", "e_closerequest", "e_menu(10008,0)", "e_destroy"}));
}

TEST_F(TaskWindowLife, DestroyFromAMenuHandlerSendsDestroyInsideItAndEndsTheLoopAfterwards) {
  std::vector<std::string> log;
  bool after_step = false;
  run_task_window(recording(log,
                            [&](Window w, const Event& e) -> std::optional<long> {
                              if (is_menu(e, id_third)) {
                                // Calls the handler again, nested in this one, with e_destroy
                                // before it returns. That is why "e_destroy" stands before "gone"
                                // in the log, and "exit action" shows that the rest of the command
                                // still runs.
                                win_Destroy(w);
                                log.push_back(ui::task_window_exists() ? "still there" : "gone");
                                log.push_back("exit action");
                                return 0;
                              }
                              return std::nullopt;
                            }),
                  {[&] { ui::choose_menu(id_third); },
                   // Not reached: the loop ends once the command's handler has returned.
                   [&] { after_step = true; }});
  EXPECT_FALSE(after_step);
  EXPECT_EQ(without_sizes(log),
            (std::vector<std::string>{"e_create", "e_menu(10008,0)", "e_destroy", "gone", "exit action"}));
}

TEST_F(TaskWindowLife, DestroyDuringCreateEndsBeforeTheWindowIsShown) {
  std::vector<std::string> log;
  run_task_window(recording(log,
                            [](Window w, const Event& e) -> std::optional<long> {
                              // The handler destroys its own window and still returns nullopt, so
                              // what follows creation has to cope with a window that no longer
                              // exists.
                              if (is_create(e)) win_Destroy(w);
                              return std::nullopt;
                            }),
                  {[] { ADD_FAILURE() << "a step ran though the window never came up"; }});
  // Compared without removing sizes: not even a first e_size may arrive after the destruction.
  EXPECT_EQ(log, (std::vector<std::string>{"e_create", "e_destroy"}));
}

TEST_F(TaskWindowLife, ARunTimeErrorInAHandlerIsReportedAndTheProgramGoesOn) {
  ScriptedBoxHost boxes;
  // Declared after boxes, so it is destroyed first and the host outlives the time it is in use.
  BoxHostGuard guard(boxes);
  std::vector<std::string> log;
  // Makes only the first close request fail. The counter stands last in the && condition below, so
  // other events do not raise it; the second request is declined and closes the window.
  int close_requests = 0;
  run_task_window(recording(log,
                            [&](Window, const Event& e) -> std::optional<long> {
                              if (is_menu(e, id_first)) {
                                // 2147483647 + 1 does not fit into 32 bits, so add_checked raises
                                // before there is a number to log. The expected log therefore has
                                // nothing between the two menu entries.
                                log.push_back(std::to_string(add_checked(INT32_MAX, 1)));
                                return 0;
                              }
                              // An error in the close request counts as handled: no default close.
                              if (std::holds_alternative<e_closerequest>(e) && ++close_requests == 1)
                                raise_runtime_error(err_integer_overflow);
                              return std::nullopt;
                            }),
                  {[&] {
                    log.clear();
                    ui::choose_menu(id_first);
                    // A plain command after the failed one shows that the loop still delivers
                    // events.
                    ui::choose_menu(id_second);
                    ui::close_task_window();
                    log.push_back(ui::task_window_exists() ? "open" : "closed");
                    ui::close_task_window();
                  }});
  EXPECT_EQ(without_sizes(log), (std::vector<std::string>{"e_menu(10006,0)", "e_menu(10007,0)", "e_closerequest",
                                                           "open", "e_closerequest", "e_destroy"}));
  ASSERT_EQ(boxes.boxes().size(), 2u);
  for (const BoxRecord& box : boxes.boxes()) {
    EXPECT_EQ(box.kind, BoxKind::ProgramError);
    EXPECT_EQ(box.caption, "Program Error");
    // The same number must appear in both texts, whether the error came from add_checked or was
    // raised directly.
    EXPECT_NE(box.text.find("1031"), Text::npos) << box.text;
  }
  EXPECT_EQ(boxes.beeps(), 2);
}

TEST_F(TaskWindowLife, AMissingMenuRaises6053BeforeAnyWindowExists) {
  // A table with nothing in it, so the menu cannot be found. It must be installed before the run
  // starts.
  ResourceTable without_menu;
  install_resources(without_menu);
  std::vector<std::string> log;
  try {
    run_task_window(recording(log), {});
    ADD_FAILURE() << "gui_Init returned";
  } catch (const RuntimeError& error) {
    // Unlike an error inside a handler, which ends in a box, this one leaves run_task_window as an
    // exception, because there is no window or loop yet.
    EXPECT_EQ(error.code(), err_menu_resource_missing);
  }
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(ui::task_window_exists());
}

TEST_F(TaskWindowLife, TheWindowCarriesTitleAndIcon) {
  std::vector<std::string> log;
  QString title;
  bool icon = false;
  run_task_window(recording(log), {[&] {
                    // Copied out while the window exists; after the run there is nothing left to
                    // ask.
                    title = qt::current_task_window()->windowTitle();
                    icon = !qt::current_task_window()->windowIcon().isNull();
                    ui::close_task_window();
                  }});
  EXPECT_EQ(title, QString::fromUtf8("Тест"));
  EXPECT_TRUE(icon);
}

TEST_F(TaskWindowLife, StartStepsRunOneAfterAnotherAlsoInTheNextRun) {
  std::vector<std::string> log;
  std::vector<std::string> order;
  // A complete run beforehand, so that the second one shows that steps still start in a process
  // that has already closed one window.
  run_task_window(recording(log), {[] { ui::close_task_window(); }});
  run_task_window(recording(log), {[&] {
                                     order.push_back("first begins");
                                     // Adding a step from a running step puts it at the end of the
                                     // queue, behind "second". It is the one that closes the
                                     // window, so it has to be reached for the run to end.
                                     ui::at_start([&] {
                                       order.push_back("added by the first");
                                       ui::close_task_window();
                                     });
                                     // Handling events inside a step must not start the next one:
                                     // "first ends" has to come before "second".
                                     ui::process_events();
                                     order.push_back("first ends");
                                   },
                                   [&] {
                                     order.push_back("second");
                                     ui::process_events();
                                   }});
  EXPECT_EQ(order, (std::vector<std::string>{"first begins", "first ends", "second", "added by the first"}));
}

// Needs no window, as the values are kept globally. Both are set before either is read, so a
// shared store would show up once one changes. Afterwards attr_win_mdi is 0 and
// attr_win_3dcontrols is still 1.
TEST(GuiAttributes, AreKeptAsSet) {
  gui_SetAttrVal(attr_win_mdi, 1);
  gui_SetAttrVal(attr_win_3dcontrols, 1);
  EXPECT_EQ(gui_GetAttrVal(attr_win_mdi), 1);
  EXPECT_EQ(gui_GetAttrVal(attr_win_3dcontrols), 1);
  gui_SetAttrVal(attr_win_mdi, 0);
  EXPECT_EQ(gui_GetAttrVal(attr_win_mdi), 0);
}

}  // namespace
}  // namespace gui_test
