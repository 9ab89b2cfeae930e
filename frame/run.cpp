#include "frame/frame.h"
#include "platform/start.h"

namespace frame {

int run(int argc, char** argv) {
  return platform::run_program(argc, argv, program_resources(program_params()), main_goal);
}

}  // namespace frame
