// What the GUI tests share: resources made here, a handler that records
// every event, and a run of the task window driven by steps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/qt/qt_box_host.h"
#include "platform/resources.h"
#include "platform/testsupport/dialog_handlers.h"
#include "platform/testsupport/hang_guard.h"
#include "platform/testsupport/readable_text.h"
#include "platform/testsupport/testing.h"
#include "platform/text.h"
#include "platform/toolbox.h"

namespace gui_test {

using namespace platform;
using namespace platform::literals;
namespace ui = platform::testing;

enum : int {
  idd_dialog = 10000,
  idd_dialog_with_cancel = 10001,
  idr_menu = 10005,
  id_first = 10006,
  id_second = 10007,
  id_third = 10008,
  idb_raised = 10010,
  idb_pressed = 10009,
  idi_icon = 9012,
};

// A 4-bit bottom-up DIB of the standard palette: 40-byte header, 16 colours,
// `height` rows of `width` pixels; pixel(x, y) gives the colour index of the
// picture's row y counted from the top.
inline BitmapResource make_dib(int width, int height, const std::function<int(int, int)>& pixel) {
  const int stride = ((width * 4 + 31) / 32) * 4;
  BitmapResource b;
  auto put32 = [&b](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&b](std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  put32(40);
  put32(static_cast<std::uint32_t>(width));
  put32(static_cast<std::uint32_t>(height));
  put16(1);
  put16(4);
  put32(0);
  put32(static_cast<std::uint32_t>(stride * height));
  put32(0);
  put32(0);
  put32(16);
  put32(0);
  const std::uint32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                     0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (std::uint32_t rgb : palette) {
    b.push_back(static_cast<std::uint8_t>(rgb));        // blue
    b.push_back(static_cast<std::uint8_t>(rgb >> 8));   // green
    b.push_back(static_cast<std::uint8_t>(rgb >> 16));  // red
    b.push_back(0);
  }
  for (int stored = 0; stored < height; ++stored) {
    const int y = height - 1 - stored;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(stride), 0);
    for (int x = 0; x < width; ++x) {
      const auto index = static_cast<std::uint8_t>(pixel(x, y) & 0xF);
      row[static_cast<std::size_t>(x / 2)] |= (x % 2 == 0) ? static_cast<std::uint8_t>(index << 4) : index;
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

// The toolbar's 20 by 20 pictures: a light grey face with a black outline.
inline BitmapResource button_picture(int face) {
  return make_dib(20, 20, [face](int x, int y) { return x == 0 || y == 0 || x == 19 || y == 19 ? 0 : face; });
}

// A toolbar push button with the test pictures and `text` ("tooltip;help").
inline tb_ctrl test_button(int id, const char* text) {
  tb_ctrl b;
  b.id = id;
  b.raised_bitmap = b.disabled_bitmap = idb_raised;
  b.pressed_bitmap = idb_pressed;
  b.text = text;
  return b;
}

// The programs' help line field: 452 pixels of Arial 10, initially empty.
inline tb_text test_help_line() {
  tb_text field;
  field.id = 10036;
  field.width = 452;
  field.font_family = ff_Helvetica;
  field.font_size = 10;
  field.initial_text = "";
  return field;
}

// A three-item bar; `flagged` is the position (0-based) of an item carrying
// the right-justify flag, -1 for none.
inline MenuResource three_item_menu(int flagged) {
  MenuResource menu;
  const Text texts[] = {"Консультация"_t, "О программе"_t, "Выход"_t};
  for (int i = 0; i < 3; ++i) {
    unsigned option = 0x0400;
    if (i == flagged) option |= mf_RightJustify;
    if (i == 2) option |= mf_End;
    menu.items.push_back(MenuItemResource{option, static_cast<unsigned>(id_first + i), texts[i]});
  }
  return menu;
}

inline DialogControlResource control(int id, ControlClass cls, Text text, int x, int y, int w, int h,
                                     std::uint32_t style) {
  return DialogControlResource{id, cls, std::move(text), x, y, w, h, WS_CHILD | WS_VISIBLE | style};
}

inline DialogResource about_like_dialog(bool with_cancel) {
  DialogResource dialog;
  dialog.caption = "О программе"_t;
  dialog.x = 122;
  dialog.y = 26;
  dialog.width = 141;
  dialog.height = 97;
  dialog.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  // A static first: the focus must skip it and land on the button.
  dialog.controls.push_back(control(10001, ControlClass::Static, "Пример ЭС на логике"_t, 8, 8, 124, 10, SS_CENTER));
  dialog.controls.push_back(
      control(1, ControlClass::Button, "OK", 52, 76, 36, 16, WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON));
  dialog.controls.push_back(control(10002, ControlClass::Static, "Version 1.0", 8, 24, 124, 10, SS_CENTER));
  if (with_cancel) dialog.controls.push_back(control(2, ControlClass::Button, "Cancel", 96, 76, 36, 16, WS_TABSTOP));
  return dialog;
}

inline ResourceTable test_resources(int flagged = 1) {
  ResourceTable table;
  table.add_menu(idr_menu, three_item_menu(flagged));
  table.add_dialog(idd_dialog, about_like_dialog(false));
  table.add_dialog(idd_dialog_with_cancel, about_like_dialog(true));
  table.add_bitmap(idb_raised, button_picture(8));
  table.add_bitmap(idb_pressed, button_picture(15));
  IconResource icon;
  icon.image = make_dib(32, 32, [](int x, int y) { return (x + y) % 16; });
  icon.mask.assign(32 * 4, 0);
  table.add_icon(idi_icon, icon);
  table.application_icon = idi_icon;
  return table;
}

// Events as short texts, for readable comparisons.
inline std::string describe(const Event& event) {
  struct Describe {
    std::string operator()(const e_create&) const { return "e_create"; }
    std::string operator()(const e_size& e) const {
      return "e_size(" + std::to_string(e.width) + "," + std::to_string(e.height) + ")";
    }
    std::string operator()(const e_menu& e) const {
      return "e_menu(" + std::to_string(e.id) + "," + std::to_string(e.state) + ")";
    }
    std::string operator()(const e_control& e) const {
      return "e_control(" + std::to_string(e.id) + "," + std::to_string(e.type) + "," + std::to_string(e.info) + ")";
    }
    std::string operator()(const e_closerequest&) const { return "e_closerequest"; }
    std::string operator()(const e_destroy&) const { return "e_destroy"; }
  };
  return std::visit(Describe{}, event);
}

using Behaviour = std::function<std::optional<long>(Window, const Event&)>;

// A handler that writes every event into `log` (marks may be written there
// too) and then does what `behaviour` says; without one it declines all.
inline EventHandler recording(std::vector<std::string>& log, Behaviour behaviour = {}) {
  return [&log, behaviour](Window w, const Event& e) -> std::optional<long> {
    log.push_back(describe(e));
    return behaviour ? behaviour(w, e) : std::nullopt;
  };
}

// A task-window behaviour that runs the test dialog with `dialog_handler` on
// command id_second; with a log, it notes there when the dialog has ended.
inline Behaviour opens_dialog(EventHandler dialog_handler, std::vector<std::string>* log = nullptr) {
  return [dialog_handler, log](Window w, const Event& e) -> std::optional<long> {
    if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_second) {
      win_CreateResDialog(w, wd_Modal, idd_dialog, dialog_handler, 0);
      if (log != nullptr) log->push_back("dialog ended");
      return 0;
    }
    return std::nullopt;
  };
}

// The steps of a user who, once the task window is up (the log starts
// afresh there), chooses the first two commands and then closes the window.
inline std::vector<std::function<void()>> first_two_commands_then_close(std::vector<std::string>& log) {
  return {[&log] {
    log.clear();
    ui::choose_menu(id_first);
    ui::choose_menu(id_second);
    ui::close_task_window();
  }};
}

inline std::vector<std::string> without_sizes(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& s : log)
    if (s.rfind("e_size", 0) != 0) out.push_back(s);
  return out;
}

inline const std::vector<int> task_flags = {wsf_SizeBorder, wsf_TitleBar, wsf_SysMenu,
                                            wsf_Maximize,   wsf_Minimize, wsf_ClipSiblings};

// Runs the task window with `handler` and the steps, in MDI mode unless
// told otherwise; returns when gui_Init has returned. A run that would
// otherwise hang is ended, and fails the test.
inline void run_task_window(EventHandler handler, std::vector<std::function<void()>> steps, bool mdi = true) {
  gui_SetAttrVal(attr_win_mdi, mdi ? 1 : 0);
  gui_SetAttrVal(attr_win_3dcontrols, 1);
  for (auto& step : steps) ui::at_start(std::move(step));
  const ui::HangGuard guard("the task window was still open after 20 s");
  gui_Init(task_flags, std::move(handler), res_menu(idr_menu), "test_app", "Тест"_t);
}

// Every test starts from the test resources.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override { install_resources(test_resources()); }
};

// The same, with the real boxes on the screen; no box action outlives a test.
class RealBoxTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    qt::install_qt_box_host();
  }
  void TearDown() override { ui::on_each_box({}); }
};

}  // namespace gui_test
