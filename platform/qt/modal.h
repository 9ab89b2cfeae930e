// What the real boxes and the help viewer need of the windows.
#pragma once

class QWidget;

namespace platform::qt {

// The task window's widget; nullptr before gui_Init has created it or after
// it has been destroyed.
QWidget* task_window_widget();

// The owner of a new modal box: the dialog or document window that holds the
// focus, else the task window (nullptr when there is none).
QWidget* box_owner();

// While any scope is alive the task window is disabled: menu and toolbar
// commands do not reach its handler.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

// Whether a modal box or dialog is open now.
bool modal_open();

}  // namespace platform::qt
