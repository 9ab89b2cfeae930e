#include <variant>

#include "frame/frame.h"

namespace frame {

void dlg_about_dialog_Create(platform::Window parent) {
  platform::win_CreateResDialog(parent, platform::wd_Modal, idd_about_dialog, dlg_about_dialog_eh, 0);
}

// Any notification from "OK" ends the dialog. Esc arrives as command 2 and
// is declined, so it leaves the dialog open; a declined close request ends it.
std::optional<long> dlg_about_dialog_eh(platform::Window dialog, const platform::Event& event) {
  const auto* control = std::get_if<platform::e_control>(&event);
  if (control && control->id == idc_about_ok) {
    platform::win_Destroy(dialog);
    return 0;
  }
  return std::nullopt;
}

}  // namespace frame
