// The start of a program: resources, the start goal, and the exit status.
#include <climits>
#include <new>
#include <stdexcept>

#include "platform/boxes.h"
#include "platform/testsupport/scripted_box_host.h"
#include "platform/runtime.h"
#include "platform/start.h"
#include "gui_window_fixture.h"

namespace gui_test {
namespace {

// Runs the program entry point, run_program, inside the test process with a scripted host standing
// in for real message boxes, then checks the returned status, the boxes the host recorded and the
// log of window events. Goals either return, open a task window that is closed by a script, or
// throw. An exception thrown inside a window handler must leave the message loop running and the
// status at zero, while one that escapes the goal ends the run and turns into the status.
char program_name[] = "gui_start_tests";
char* arguments[] = {program_name, nullptr};

int run(ResourceTable table, const std::function<void()>& goal) { return run_program(1, arguments, std::move(table), goal); }

class Start : public ::testing::Test {
 protected:
  ScriptedBoxHost boxes_;
  // Declared after boxes_, so it is built on a living host and destroyed before that host.
  BoxHostGuard guard_{boxes_};
};

TEST_F(Start, AGoalThatReturnsGivesZeroAndSeesTheResources) {
  bool saw_menu = false;
  // The table is looked up while the goal runs, so the flag shows what the goal itself could see.
  const int status = run(test_resources(), [&] { saw_menu = resources().menu(idr_menu) != nullptr; });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(saw_menu);
  EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(Start, TheWholeProgramEndsWithZeroAfterTheCloseBox) {
  std::vector<std::string> log;
  const int status = run(test_resources(), [&] {
    run_task_window(recording(log), {[] { ui::close_task_window(); }});
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(without_sizes(log), (std::vector<std::string>{"e_create", "e_closerequest", "e_destroy"}));
}

TEST_F(Start, ARunTimeErrorOutsideEveryHandlerIsReportedAndBecomesTheExitStatus) {
  struct Case {
    const char* name;
    std::function<void()> goal;
    int code;
  };
  // Empty on purpose: the first case fails on the menu it cannot find. run takes its table by
  // value, so both cases get a fresh copy of this one.
  const ResourceTable no_resources;
  // Must stay empty in both cases: the window with the missing menu may not deliver any event
  // before the error, and the other goal opens no window.
  std::vector<std::string> log;
  const Case cases[] = {
      {"missing menu resource", [&log] { run_task_window(recording(log), {}); },
       err_menu_resource_missing},
      {"overflow in the start goal", [] { add_checked(INT32_MAX, 1); }, err_integer_overflow},
  };
  for (const Case& c : cases) {
    // Boxes pile up in the shared host, so without this the second case would count two.
    boxes_.clear_boxes();
    const int status = run(no_resources, c.goal);
    EXPECT_EQ(status, exit_status_for(c.code)) << c.name;
    // The comparison above would also hold if exit_status_for gave zero for the code, so failure
    // is checked on its own.
    EXPECT_NE(status, 0) << c.name;
    EXPECT_FALSE(ui::task_window_exists()) << c.name;
    EXPECT_TRUE(log.empty()) << c.name;
    ASSERT_EQ(boxes_.boxes().size(), 1u) << c.name;
    EXPECT_EQ(boxes_.boxes()[0].kind, BoxKind::ProgramError) << c.name;
    EXPECT_EQ(boxes_.boxes()[0].caption, "Program Error") << c.name;
    EXPECT_NE(boxes_.boxes()[0].text.find(std::to_string(c.code)), Text::npos) << c.name;
  }
}

// Exceptions that are no run-time error of their own, and what they become.
struct ForeignException {
  const char* name;
  std::function<void()> raise;
  int code;
  const char* message;
};
const ForeignException foreign_exceptions[] = {
    {"memory exhausted", [] { throw std::bad_alloc(); }, err_out_of_memory, "Out of memory"},
    {"any other exception", [] { throw std::logic_error("broken"); }, err_unexpected_exception,
     "Unexpected exception: broken"},
};

// Looks for the number and the message separately within the text, so wording around them may
// change without breaking the callers.
void expect_program_error_box(const BoxRecord& box, int code, const char* message, const char* name) {
  EXPECT_EQ(box.kind, BoxKind::ProgramError) << name;
  EXPECT_EQ(box.caption, "Program Error") << name;
  EXPECT_NE(box.text.find("Error " + std::to_string(code)), Text::npos) << name << ": " << box.text;
  EXPECT_NE(box.text.find(message), Text::npos) << name << ": " << box.text;
}

TEST_F(Start, AnyExceptionInAHandlerIsReportedAsARunTimeErrorAndTheProgramGoesOn) {
  for (const ForeignException& c : foreign_exceptions) {
    // Assigned in place, so guard_ still refers to the same object.
    boxes_ = ScriptedBoxHost();  // no boxes and no beeps yet
    std::vector<std::string> log;
    const int status = run(test_resources(), [&] {
      run_task_window(recording(log,
                                [&c](Window, const Event& e) -> std::optional<long> {
                                  // Throws on the first command only; the second one passes
                                  // through and shows that the loop survived.
                                  if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_first) c.raise();
                                  return std::nullopt;
                                }),
                      first_two_commands_then_close(log));
    });
    EXPECT_EQ(status, 0) << c.name;
    // The entry for 10007 after the failing 10006, followed by an ordinary close, is the proof
    // that the program went on.
    EXPECT_EQ(without_sizes(log),
              (std::vector<std::string>{"e_menu(10006,0)", "e_menu(10007,0)", "e_closerequest", "e_destroy"}))
        << c.name;
    ASSERT_EQ(boxes_.boxes().size(), 1u) << c.name;
    expect_program_error_box(boxes_.boxes()[0], c.code, c.message, c.name);
    EXPECT_EQ(boxes_.beeps(), 1) << c.name;
  }
}

TEST_F(Start, AnyExceptionOutsideEveryHandlerIsReportedAndItsNumberBecomesTheExitStatus) {
  for (const ForeignException& c : foreign_exceptions) {
    boxes_.clear_boxes();
    // The throwing function is itself the goal, so no window or handler stands between it and
    // run_program.
    const int status = run(test_resources(), c.raise);
    EXPECT_EQ(status, exit_status_for(c.code)) << c.name;
    ASSERT_EQ(boxes_.boxes().size(), 1u) << c.name;
    expect_program_error_box(boxes_.boxes()[0], c.code, c.message, c.name);
  }
  // A literal pins the mapping, since the loop compares against the same function: 1001 = 3 * 256
  // + 233.
  EXPECT_EQ(exit_status_for(err_out_of_memory), 233);  // 1001's low byte
}

}  // namespace
}  // namespace gui_test
