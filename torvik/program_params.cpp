// What torvik gives the frame: its texts, and its consultation and exit actions.
#include "frame/frame.h"
#include "torvik/consultation.h"

using namespace platform::literals;

const frame::ProgramParams& frame::program_params() {
  static const ProgramParams params{
      .title = "Экспертная система, базирующаяся на логике"_t,
      .application_name = "torvik_win",
      .help_file = "torvik_win.hlp",
      .about_line = "Пример ЭС на логике"_t,
      .about_item_right_justified = true,
      .consultation_action = torvik::consultation_action,
      .exit_action = torvik::exit_action,
  };
  return params;
}
