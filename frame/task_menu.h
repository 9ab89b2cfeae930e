// Menu 10005: the task window's flat menu bar.
#pragma once

#include "frame/frame.h"
#include "platform/resources.h"

namespace frame {

// The option word that each of the bar's plain text items carries as stored.
inline constexpr unsigned plain_item_option = 0x0400;

// "О программе" carries the right-justify flag when the program wants the
// library's "&Window" menu before it; "Выход" closes the bar.
platform::MenuResource task_menu(const ProgramParams& params);

}  // namespace frame
