// A program on the frame for tests: parameters like either real program's,
// with consultation and exit actions that record their calls.
#pragma once

#include <string>
#include <vector>

#include "frame/frame.h"

namespace frame::test {

struct ActionLog {
  bool consultation_succeeds = true;
  int consultations = 0;
  int exits = 0;
  // What the actions saw when they ran.
  bool message_window_active_at_consultation = false;
  bool task_window_existed_at_exit = true;
};

ActionLog& actions();

// The test program's parameters, as the last use_... call set them.
const ProgramParams& test_program_params();

// "&Window" before "О программе", as in the logic-based program.
void use_window_menu_before_about();
// "&Window" at the end of the bar, as in the rule-based program.
void use_window_menu_at_end();

// Leaves both actions unset, as a program with nothing to do there might.
void leave_actions_unset();

// frame::run; its exit status.
int run_test_program();

}  // namespace frame::test
