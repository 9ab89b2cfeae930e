// The real boxes on the screen: the box host used when no other is set.
#pragma once

#include "platform/boxes.h"

namespace platform::qt {

// Shows each box as a modal Qt dialog owned by box_owner(), with the task
// window disabled while it is open.
class QtBoxHost : public BoxHost {
 public:
  BoxReply show(const BoxRecord& box) override;
  void beep() override;
  void copy_to_clipboard(const Text& text) override;
};

// Makes the real boxes the default host for the rest of the process.
void install_qt_box_host();

}  // namespace platform::qt
