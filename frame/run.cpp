/*
 * Builds all resources up front, then starts main_goal on the platform's run-time system.
 */
#include "frame/frame.h"
#include "platform/start.h"

namespace frame {

int run(const ProgramParams& params, int argc, char** argv) {
  return platform::run_program(argc, argv, program_resources(params), [&params] { main_goal(params); });
}

}  // namespace frame
