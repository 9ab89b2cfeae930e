// The GUI library: windows, events, start, dialogs and help.
//
// Windows are handles owned by the platform. A handler either handles an
// event (returns a value) or declines it (returns nothing); a declined event
// gets the library's default processing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "platform/text.h"

namespace platform {

// A window handle. The null handle names no window.
struct Window {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Window&) const = default;
};

// Key state that comes with a command.
enum KeyState : int { c_Nothing = 0, c_Shift = 1, c_Control = 2, c_Alt = 4 };

// Control classes, as e_control reports them.
enum ControlType : int { wc_PushButton = 1, wc_Text = 2 };

// Notification codes of e_control.
enum ControlNotification : int { ctl_Activated = 0 };

// The event terms.
struct e_create {
  long data = 0;  // creation data
};
struct e_size {
  int width = 0;
  int height = 0;
};
struct e_menu {
  int id = 0;
  int state = c_Nothing;  // KeyState bits at the time the command arrived
};
struct e_control {
  int id = 0;
  int type = wc_PushButton;
  Window control;
  int info = ctl_Activated;
};
struct e_closerequest {};
struct e_destroy {};

using Event = std::variant<e_create, e_size, e_menu, e_control, e_closerequest, e_destroy>;

// Handled: a value; declined: nothing.
using EventHandler = std::function<std::optional<long>(Window, const Event&)>;

// Window style flags of gui_Init's flag list.
enum WindowFlag : int {
  wsf_SizeBorder = 2,
  wsf_SysMenu = 4,
  wsf_Maximize = 5,
  wsf_Minimize = 6,
  wsf_TitleBar = 9,
  wsf_ClipSiblings = 18,
};

// Global attributes set before gui_Init.
enum GuiAttribute : int {
  attr_win_mdi = 10002,          // 1: the task window is an MDI frame with a "&Window" menu
  attr_win_3dcontrols = 10006,   // 1: 3-D controls where they can be had
};

// Commands of the "&Window" menu, and the first document-window entry.
enum WindowMenuCommand : int {
  cmd_window_tile = 9201,
  cmd_window_cascade = 9202,
  cmd_window_arrange = 9203,
  cmd_window_first_document = 9300,
};

// Dialog types of win_CreateResDialog.
enum DialogType : int { wd_Modal = 6 };

// A menu named by its resource identifier.
struct ResMenu {
  int id = 0;
};
inline ResMenu res_menu(int id) { return ResMenu{id}; }

void gui_SetAttrVal(int attribute, long value);
long gui_GetAttrVal(int attribute);

// Creates the task window with the flags, handler, menu and title, shows it
// and runs the event loop; returns once the task window has been destroyed.
// A missing menu resource raises run-time error 6053 before any window exists.
void gui_Init(const std::vector<int>& flags, EventHandler handler, ResMenu menu, TextView application_name,
              TextView title);

// The task window of the running program (the null handle before gui_Init).
Window task_window();

// Destroys a window with its children. The task window: e_destroy reaches
// its handler, and the event loop ends when the current handler returns. A
// modal dialog: the dialog ends and win_CreateResDialog returns.
void win_Destroy(Window window);

// Runs the dialog template `resource` as a modal dialog (type 6) owned by
// `parent`, with `handler` as its event handler; returns when it has ended.
// A missing dialog resource raises run-time error 6050.
void win_CreateResDialog(Window parent, int type, int resource, EventHandler handler, long data);

// Shows a help file, found beside the program by its bare name, in a
// non-modal viewer; returns at once.
void gui_ShowHelp(TextView file);

}  // namespace platform
