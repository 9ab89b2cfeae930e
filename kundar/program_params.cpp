/*
 * Builds kundar's parameters once, on the first call, and returns the same constant object
 * afterwards; the consultation action runs the breed search, the exit action just succeeds.
 */
#include "kundar/program_params.h"

#include "kundar/consultation.h"

namespace kundar {

using namespace platform::literals;

const frame::ProgramParams& program_params() {
  static const frame::ProgramParams params{
      .title = "Экспертная система, базирующаяся на правилах"_t,
      .application_name = "kundar_win",
      .help_file = "kundar_win.hlp",
      .about_line = "Пример ЭС на правилах"_t,
      .about_item_right_justified = false,
      .consultation_action = do_consulting,
      .exit_action = [] { return true; },
  };
  return params;
}

}  // namespace kundar
