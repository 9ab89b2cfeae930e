// What each program gives the frame: everything by which the two programs'
// frames differ. A program's main hands its values to frame::run.
#pragma once

#include <functional>

#include "platform/text.h"

namespace frame {

struct ProgramParams {
  platform::Text title;             // caption of the task window
  platform::Text application_name;  // passed to gui_Init, not read by it
  platform::Text help_file;         // bare name of the help file (command 10035)
  platform::Text about_line;        // text of static control 10001 of the About dialog
  bool about_item_right_justified = false;  // "О программе" carries flag 0x4000
  std::function<bool()> consultation_action;  // command 10006; false declines the command
  std::function<bool()> exit_action;          // command 10008, after the task window is gone
};

}  // namespace frame
