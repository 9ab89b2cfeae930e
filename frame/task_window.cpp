// The task window's handler: its clauses in the order they are tried; the
// first that matches runs, and a failure inside it declines the event.
#include <variant>

#include "frame/frame.h"
#include "platform/toolbox.h"

namespace frame {

using platform::Event;
using platform::Window;

namespace {

constexpr int message_window_lines = 100;

bool run_consultation(const ProgramParams& params) {
  return params.consultation_action && params.consultation_action();
}

// A program whose exit needs no further step may leave the action unset.
bool run_exit(const ProgramParams& params) { return !params.exit_action || params.exit_action(); }

std::optional<long> on_command(const ProgramParams& params, Window window, const platform::e_menu& command) {
  switch (command.id) {
    case id_consultation:
      if (!run_consultation(params)) return std::nullopt;
      return 0;
    case id_tb_help:
      platform::gui_ShowHelp(params.help_file);
      return 0;
    case id_about:
      dlg_about_dialog_Create(window);
      return 0;
    case id_exit:
      platform::win_Destroy(window);
      if (!run_exit(params)) return std::nullopt;
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<long> task_win_eh(const ProgramParams& params, Window window, const Event& event) {
  if (std::holds_alternative<platform::e_create>(event)) {
    tb_project_toolbar_Create(window);
    tb_help_line_Create(window);
    platform::MSG_CREATE(message_window_lines);
    return 0;
  }
  if (const auto* command = std::get_if<platform::e_menu>(&event)) return on_command(params, window, *command);
  if (std::holds_alternative<platform::e_size>(event)) {
    platform::toolbar_resize(window);
    platform::msg_Resize(window);
    return 0;
  }
  return std::nullopt;
}

}  // namespace frame
