#include "platform/qt/gui_run.h"

namespace platform::qt {

GuiRun& GuiRun::announcer() {
  // Never deleted: runs are announced until the process ends.
  static GuiRun* const announcer = new GuiRun;
  return *announcer;
}

}  // namespace platform::qt
