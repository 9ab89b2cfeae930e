// The real boxes inside the running task window: a box owned by the task
// window must take the user's answer while the window's commands are shut.
#include <QApplication>
#include <functional>
#include <string>

#include "platform/boxes.h"
#include "platform/qt/message_window.h"
#include "platform/qt/res_dialog.h"
#include "platform/testsupport/innermost_dialog.h"
#include "platform/qt/qt_box_host.h"
#include "platform/runtime.h"
#include "gui_window_fixture.h"

namespace gui_test {
namespace {

using RealBoxes = RealBoxTest;

// The box callback runs inside the box's own modal loop, so what it records shows the task window
// as it is while the handler is still waiting in raise_runtime_error. The checks come after the
// run, when the whole log is known.
TEST_F(RealBoxes, AProgramErrorBoxFromAHandlerIsAnsweredAndTheProgramGoesOn) {
  std::vector<std::string> log;
  std::vector<Text> captions;
  bool commands_shut = false;
  ui::on_each_box([&](const ui::BoxInfo& box) {
    captions.push_back(box.caption);
    // Read before the button is pressed, since the answer ends the box and the state it keeps up.
    commands_shut = !ui::task_window_enabled();
    ui::choose_menu(id_third);  // must not reach the handler
    ui::box_press(1);           // "No": nothing goes to the clipboard
  });
  run_task_window(recording(log,
                            [](Window, const Event& e) -> std::optional<long> {
                              if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_first)
                                raise_runtime_error(err_integer_overflow);
                              return std::nullopt;
                            }),
                  first_two_commands_then_close(log));
  // Comparing the whole vector also proves that just one box came up, as a second would add a
  // second caption.
  EXPECT_EQ(captions, (std::vector<Text>{"Program Error"}));
  EXPECT_TRUE(commands_shut);
  // The second command follows the box in the log, which shows that the loop survived the error.
  // An id_third command that got through would add an entry and break the match.
  EXPECT_EQ(without_sizes(log),
            (std::vector<std::string>{"e_menu(10006,0)", "e_menu(10007,0)", "e_closerequest", "e_destroy"}));
}

TEST_F(RealBoxes, ANoteFromADialogHandlerIsOwnedByTheDialogAndAnswered) {
  std::vector<std::string> log;
  std::vector<Text> captions;
  bool owned_by_dialog = false;
  ui::on_each_box([&](const ui::BoxInfo& box) {
    captions.push_back(box.caption);
    QWidget* shown = QApplication::activeModalWidget();
    // While the box is open it is the active modal widget, so its parent tells whether the dialog
    // or some other window owns it.
    owned_by_dialog = shown != nullptr && shown->parentWidget() == platform::testing::innermost_dialog();
    ui::box_press(0);
  });
  auto dialog_handler = ui::ok_ends_dialog([] { dlg_Note("Note", "from the dialog"); });
  run_task_window(recording(log, opens_dialog(dialog_handler, &log)),
                  {[&] {
                    // Queued before the command is chosen, because choose_menu does not return
                    // until the dialog has ended. The click on control 1 then runs inside the
                    // dialog's loop, opens the note, and the callback above answers it.
                    ui::run_later([] { ui::dialog_click(1); });
                    ui::choose_menu(id_second);
                    ui::close_task_window();
                  }});
  EXPECT_EQ(captions, (std::vector<Text>{"Note"}));
  EXPECT_TRUE(owned_by_dialog);
  EXPECT_EQ(std::count(log.begin(), log.end(), "dialog ended"), 1);
}

// A box owned by a document window that goes while the box is open goes
// with it; the call then gives what the close box gives, and the program
// goes on.
TEST_F(RealBoxes, ABoxWhoseOwnerGoesWhileItIsOpenGivesTheCloseBoxAnswer) {
  struct Case {
    const char* name;
    std::function<std::string()> ask;
    std::string close_box_answer;
  };
  const Case cases[] = {
      {"question box", [] { return std::to_string(dlg_Ask("Ask", "Go on?", {"Yes", "No", "Later"})); }, "2"},
      {"input box", [] { return dlg_GetStr("Get", "Name:", "typed").value_or("nothing"); }, "nothing"},
      {"note box", [] { dlg_Note("Note", "gone"); return std::string("noted"); }, "noted"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    std::string answer;
    bool owned_by_document = false;
    ui::on_each_box([&](const ui::BoxInfo&) {
      QWidget* shown = QApplication::activeModalWidget();
      // Ownership must be read before the close below, which takes the owner away.
      owned_by_document = shown != nullptr && shown->parentWidget() == qt::current_message_window();
      qt::current_message_window()->close();  // it is deleted on close
    });
    run_task_window(recording(log,
                              [&](Window, const Event& e) -> std::optional<long> {
                                // The document window has to exist before the command comes, as it
                                // is to own the box.
                                if (std::holds_alternative<e_create>(e)) MSG_CREATE(100);
                                if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_first) {
                                  answer = c.ask();
                                  // Reached when the box call has returned, so the count of one at
                                  // the end proves that the call did come back after its owner
                                  // went.
                                  log.push_back("answered");
                                  return 0;
                                }
                                return std::nullopt;
                              }),
                    {[&] {
                      ui::activate_message_window();
                      ui::choose_menu(id_first);
                      // Checked once the handler is through: the document is gone, and the task
                      // window takes commands again although its box ended without an answer.
                      EXPECT_EQ(qt::current_message_window(), nullptr) << c.name;
                      EXPECT_TRUE(ui::task_window_enabled()) << c.name;
                      ui::close_task_window();
                    }});
    // The callback holds references to this round's locals, so it is removed before they go out of
    // scope.
    ui::on_each_box({});
    EXPECT_TRUE(owned_by_document) << c.name;
    EXPECT_EQ(answer, c.close_box_answer) << c.name;
    EXPECT_EQ(std::count(log.begin(), log.end(), "answered"), 1) << c.name;
  }
}

}  // namespace
}  // namespace gui_test
