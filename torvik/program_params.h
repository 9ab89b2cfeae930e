// What torvik gives the frame: its texts, and its consultation and exit actions.
#pragma once

#include "frame/program_params.h"

namespace torvik {

const frame::ProgramParams& program_params();

}  // namespace torvik
