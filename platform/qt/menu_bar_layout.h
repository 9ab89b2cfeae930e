// The task window's menu bar as it is built from its resource: the plain
// items in order and, in MDI mode, where the "&Window" popup goes.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/resources.h"

namespace platform::qt {

struct MenuBarLayout {
  std::vector<MenuItemResource> items;       // option words as they go into the bar
  std::optional<std::size_t> window_menu_at;  // the popup comes before items[*window_menu_at]
};

// "&Window" goes before the first item that carries the right-justify flag,
// and that item loses the flag; with no such item it goes after the last.
MenuBarLayout lay_out_menu_bar(const MenuResource& menu, bool mdi);

}  // namespace platform::qt
