/*
 * Copies the menu's items and, in MDI mode, turns the first right-justify flag into the popup's
 * index.
 */
#include "platform/qt/menu_bar_layout.h"

namespace platform::qt {

MenuBarLayout lay_out_menu_bar(const MenuResource& menu, bool mdi) {
  MenuBarLayout layout;
  layout.items = menu.items;
  if (!mdi) return layout;
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    if (layout.items[i].option & mf_RightJustify) {
      layout.items[i].option &= ~mf_RightJustify;
      layout.window_menu_at = i;
      return layout;
    }
  }
  // Three items without the flag give 3, one past the last.
  layout.window_menu_at = layout.items.size();
  return layout;
}

}  // namespace platform::qt
