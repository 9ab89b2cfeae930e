// What kundar gives the frame: its texts, and its consultation action.
#pragma once

#include "frame/program_params.h"

namespace kundar {

const frame::ProgramParams& program_params();

}  // namespace kundar
