// The GUI library's toolboxes: toolbars with a help line, and the message window.
#pragma once

#include <variant>
#include <vector>

#include "platform/gui.h"
#include "platform/text.h"

namespace platform {

// The edge a toolbar is docked along.
enum ToolbarStyle : int { tb_top, tb_bottom };

// Push-button style of a toolbar control.
enum ToolbarButtonStyle : int { pushb };

// Text-field style: the field shows the help text of the control under the mouse.
enum ToolbarTextStyle : int { tb_context };

// Font families and font style codes of the toolbox.
enum ToolboxFontFamily : int { ff_System = 1, ff_Courier = 2, ff_Times = 3, ff_Helvetica = 4 };
enum ToolboxFontStyle : int { fs_Bold = 1, fs_Italic = 2, fs_UnderLine = 4 };

// A push button. Its text is split at the first ";" into tooltip and help-line text.
struct tb_ctrl {
  int id = 0;
  ToolbarButtonStyle style = pushb;
  int raised_bitmap = 0;
  int pressed_bitmap = 0;
  int disabled_bitmap = 0;
  Text text;
  bool enabled = true;
  bool raised = true;
};

struct separator {};

// A text field of a toolbar.
struct tb_text {
  int id = 0;
  ToolbarTextStyle style = tb_context;
  int width = 0;  // pixels
  int font_style = 0;
  int font_family = ff_System;
  int font_size = 10;  // points
  long color = 0;      // 0x00BBGGRR
  Text initial_text;
};

using ToolbarControl = std::variant<tb_ctrl, separator, tb_text>;

// The tooltip and the help-line text of a control's text: the parts before
// and after its first ";" (no ";": an empty tooltip and all help-line text).
struct ControlTexts {
  Text tooltip;
  Text help;
};
ControlTexts split_control_text(TextView text);

// Creates a toolbar docked along the edge, spanning the parent's client
// width; a press of a push button posts e_menu(id, state) to the parent.
Window TOOLBAR_CREATE(ToolbarStyle style, Window parent, const std::vector<ToolbarControl>& controls);

// Makes every toolbar of `parent` lay itself out again for its current size.
void toolbar_resize(Window parent);

// Creates the message window (an editor document window titled "Messages",
// keeping at most `lines` lines), or returns the one that exists.
Window MSG_CREATE(int lines);

// Places the message window in its band for the current size of `parent`:
// 100 pixels high, 10 pixels in from the left, right and bottom of the MDI
// client area. Leaves a minimised or maximised message window alone; does
// nothing when the parent is minimised or the message window is closed.
void msg_Resize(Window parent);

}  // namespace platform
