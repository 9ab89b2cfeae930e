/*
 * Builds the one parameter set the frame runs with, on the first call. The two commands go in as
 * function pointers, so the frame can start them without including the consultation's header.
 */
#include "torvik/program_params.h"

#include "torvik/consultation.h"

namespace torvik {

using namespace platform::literals;

const frame::ProgramParams& program_params() {
  static const frame::ProgramParams params{
      .title = "Экспертная система, базирующаяся на логике"_t,
      .application_name = "torvik_win",
      .help_file = "torvik_win.hlp",
      .about_line = "Пример ЭС на логике"_t,
      .about_item_right_justified = true,
      .consultation_action = consultation_action,
      .exit_action = exit_action,
  };
  return params;
}

}  // namespace torvik
