// What the real boxes and the help viewer need of the windows.
#pragma once

class QDialog;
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

// Runs `dialog` in its own loop until it ends; returns its result code. The
// dialog blocks every window of its owner's family: the task window and the
// boxes and dialogs it owns, all but the dialog itself and those opened
// above it. A window that nobody owns, such as the help viewer, stays
// usable. A dialog without an owner blocks every window.
int run_modal(QDialog& dialog);

}  // namespace platform::qt
