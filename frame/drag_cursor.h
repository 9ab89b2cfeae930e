// Cursor 9002: the arrow with a dotted block that the editor shows while a
// selected block is dragged; 32 by 32, monochrome, hot spot at the tip (5, 4).
#pragma once

#include "platform/resources.h"

namespace frame {

inline constexpr int cursor_size = 32;
inline constexpr int drag_cursor_hot_x = 5;
inline constexpr int drag_cursor_hot_y = 4;

platform::CursorResource drag_cursor_resource();

}  // namespace frame
