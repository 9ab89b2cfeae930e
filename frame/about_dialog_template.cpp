/*
 * Lays out the About dialog as plain data: a caption, one default push button and four centred
 * lines of text. Only the first line varies with the program; the rest is fixed here.
 */
#include "frame/about_dialog_template.h"

namespace frame {

using namespace platform::literals;

namespace {

constexpr std::uint32_t line_style =
    platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_CLIPSIBLINGS | platform::SS_CENTER;

// Every line spans 8 to 132, centred on 70, and so is the button (52 + 36 / 2 = 70).
platform::DialogControlResource line(int id, platform::Text text, int y) {
  return {id, platform::ControlClass::Static, std::move(text), 8, y, 124, 10, line_style};
}

}  // namespace

platform::DialogResource about_dialog_template(const ProgramParams& params) {
  platform::DialogResource dialog;
  dialog.caption = "О программе"_t;
  dialog.x = 122;
  dialog.y = 26;
  dialog.width = 141;
  dialog.height = 97;
  dialog.style =
      platform::WS_POPUP | platform::WS_VISIBLE | platform::WS_CAPTION | platform::WS_SYSMENU | platform::DS_MODALFRAME;
  // The lines step by 16 units from 8 to 56; the button ends at 76 + 16 = 92, inside the height of
  // 97.
  dialog.controls = {
      {idc_about_ok, platform::ControlClass::Button, "OK", 52, 76, 36, 16,
       platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_CLIPSIBLINGS | platform::WS_GROUP |
           platform::WS_TABSTOP | platform::BS_DEFPUSHBUTTON},
      line(idc_about_line, params.about_line, 8),
      line(idc_about_version, "Version 1.0", 24),
      line(idc_about_note1, "Восемь пород собак"_t, 40),
      line(idc_about_note2, "Поиск в глубину с возвратом"_t, 56),
  };
  return dialog;
}

}  // namespace frame
