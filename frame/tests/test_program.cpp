/*
 * Keeps one set of parameters and one action log as function-local statics that the whole test
 * process shares. A use_... call fills in the parameters, the two actions write to the log when
 * they are run, and tests read the log back. Filling in the parameters does not reset the log, so
 * a test that counts calls resets it itself.
 */
#include "frame/tests/test_program.h"

#include "platform/testsupport/testing.h"

namespace frame {
namespace {

using namespace platform::literals;

ProgramParams& params() {
  static ProgramParams values;
  return values;
}

void set_params(bool about_right_justified) {
  ProgramParams& p = params();
  p.title = "Экспертная система для проверки рамки"_t;
  p.application_name = "frame_test";
  p.help_file = "frame_test.hlp";
  p.about_line = "Пример ЭС для проверки"_t;
  p.about_item_right_justified = about_right_justified;
  // The call is counted before the configured outcome is returned, so a consultation told to fail
  // is recorded too.
  p.consultation_action = [] {
    auto& log = test::actions();
    ++log.consultations;
    log.message_window_active_at_consultation = platform::testing::message_window_active();
    return log.consultation_succeeds;
  };
  p.exit_action = [] {
    auto& log = test::actions();
    ++log.exits;
    log.task_window_existed_at_exit =
        platform::testing::task_window_exists() || static_cast<bool>(platform::task_window());
    return true;
  };
}

}  // namespace

namespace test {

const ProgramParams& test_program_params() { return params(); }

ActionLog& actions() {
  static ActionLog log;
  return log;
}

void use_window_menu_before_about() { set_params(true); }
void use_window_menu_at_end() { set_params(false); }

void leave_actions_unset() {
  params().consultation_action = nullptr;
  params().exit_action = nullptr;
}

int run_test_program() {
  // A writable array and a closing null pointer give the frame the same shape of arguments that
  // main receives.
  static char name[] = "frame_test";
  char* argv[] = {name, nullptr};
  return frame::run(params(), 1, argv);
}

}  // namespace test
}  // namespace frame
