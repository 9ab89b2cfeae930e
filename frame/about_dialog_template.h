// Dialog 10000: the About dialog's template, in dialog units.
#pragma once

#include "frame/frame.h"
#include "platform/resources.h"

namespace frame {

platform::DialogResource about_dialog_template(const ProgramParams& params);

}  // namespace frame
