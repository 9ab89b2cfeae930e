// Resources: menus, dialog templates, bitmaps, icons and cursors, looked up
// by identifier.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/text.h"

namespace platform {

// Option-word flags of a menu item.
inline constexpr unsigned mf_End = 0x0080;            // last item of its level
inline constexpr unsigned mf_RightJustify = 0x4000;   // right-aligned in the bar

struct MenuItemResource {
  unsigned option = 0;  // option word as stored
  unsigned id = 0;      // command identifier
  Text text;
};

// A flat menu bar of plain text items.
struct MenuResource {
  std::vector<MenuItemResource> items;
};

// Window-system style bits used by dialog templates.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t DS_MODALFRAME = 0x00000080;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x00000001;
inline constexpr std::uint32_t SS_CENTER = 0x00000001;

enum class ControlClass { Button, Static };

// One control of a dialog template; coordinates in dialog units.
struct DialogControlResource {
  int id = 0;
  ControlClass control_class = ControlClass::Static;
  Text text;
  int x = 0, y = 0, width = 0, height = 0;
  std::uint32_t style = 0;
};

// A dialog template in dialog units; no font of its own (the dialog font).
struct DialogResource {
  Text caption;
  int x = 0, y = 0, width = 0, height = 0;  // position relative to the owner's client area
  std::uint32_t style = 0;
  std::vector<DialogControlResource> controls;
};

// A device-independent bitmap: header, palette and pixels, as stored.
using BitmapResource = std::vector<std::uint8_t>;

// An icon image: 32 by 32, 16 colours (a 4-bit DIB of the standard
// palette) with its transparency mask, one bit per pixel, rows top-down,
// 1 marking a transparent pixel.
struct IconResource {
  BitmapResource image;
  std::vector<std::uint8_t> mask;  // 32 rows of 4 bytes
};

// A monochrome 32 by 32 cursor: AND and XOR planes, rows top-down, 4 bytes a
// row each, and its hot spot.
struct CursorResource {
  std::vector<std::uint8_t> and_plane;
  std::vector<std::uint8_t> xor_plane;
  int hot_x = 0, hot_y = 0;
};

// The program's resources.
class ResourceTable {
 public:
  void add_menu(int id, MenuResource menu) { menus_[id] = std::move(menu); }
  void add_dialog(int id, DialogResource dialog) { dialogs_[id] = std::move(dialog); }
  void add_bitmap(int id, BitmapResource bitmap) { bitmaps_[id] = std::move(bitmap); }
  void add_icon(int id, IconResource icon) { icons_[id] = std::move(icon); }
  void add_cursor(int id, CursorResource cursor) { cursors_[id] = std::move(cursor); }

  const MenuResource* menu(int id) const { return find(menus_, id); }
  const DialogResource* dialog(int id) const { return find(dialogs_, id); }
  const BitmapResource* bitmap(int id) const { return find(bitmaps_, id); }
  const IconResource* icon(int id) const { return find(icons_, id); }
  const CursorResource* cursor(int id) const { return find(cursors_, id); }

  // The icon of the task window and of document windows, and the cursor the
  // editor shows while a selected block is dragged (0: none).
  int application_icon = 0;
  int drag_cursor = 0;

 private:
  template <class M>
  static const typename M::mapped_type* find(const M& map, int id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
  }
  std::map<int, MenuResource> menus_;
  std::map<int, DialogResource> dialogs_;
  std::map<int, BitmapResource> bitmaps_;
  std::map<int, IconResource> icons_;
  std::map<int, CursorResource> cursors_;
};

// The resources of the running program: installed once at start, before gui_Init.
void install_resources(ResourceTable table);
const ResourceTable& resources();


}  // namespace platform
