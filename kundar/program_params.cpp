#include "frame/frame.h"
#include "kundar/consultation.h"

using namespace platform::literals;

const frame::ProgramParams& frame::program_params() {
  static const ProgramParams params = {
      .title = "Экспертная система, базирующаяся на правилах"_t,
      .application_name = "kundar_win",
      .help_file = "kundar_win.hlp",
      .about_line = "Пример ЭС на правилах"_t,
      .about_item_right_justified = false,
      .consultation_action = kundar::do_consulting,
      .exit_action = [] { return true; },
  };
  return params;
}
