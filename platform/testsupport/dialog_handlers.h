// Dialog handlers that tests in every folder give to win_CreateResDialog.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/gui.h"

namespace platform::testing {

// The About dialog's way: OK (control 1) ends the dialog, after `before` has
// run while it is still open; everything else is declined.
inline EventHandler ok_ends_dialog(std::function<void()> before = {}) {
  return [before = std::move(before)](Window dialog, const Event& e) -> std::optional<long> {
    if (const auto* c = std::get_if<e_control>(&e); c && c->id == 1) {
      if (before) before();
      win_Destroy(dialog);
      return 0;
    }
    return std::nullopt;
  };
}

}  // namespace platform::testing
