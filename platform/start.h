// Process start: initialises the run-time system and runs the start goal.
#pragma once

#include <functional>

#include "platform/resources.h"

namespace platform {

// Initialises the runtime and the screen, installs the program's resources
// and runs `main_goal`. Returns the process exit status: 0 when the goal
// returns; a run-time error outside every handler is reported and gives
// exit_status_for(code).
int run_program(int argc, char** argv, ResourceTable resources, const std::function<void()>& main_goal);

}  // namespace platform
