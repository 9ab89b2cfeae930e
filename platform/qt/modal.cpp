#include "platform/qt/modal.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolBar>
#include <QWindow>
#include <vector>

#include "platform/qt/task_window.h"

namespace platform::qt {
namespace {

int& open_scopes() {
  static int count = 0;
  return count;
}

// The bars that the outermost scope disabled, to enable again.
std::vector<QPointer<QWidget>>& disabled_bars() {
  static std::vector<QPointer<QWidget>> bars;
  return bars;
}

// Disabling the whole task window would disable every box and dialog that
// it owns as well (Qt passes the state on to child windows). So the task
// window's bars go grey and the command road is shut (modal_open()); the
// modal loop itself keeps the mouse and keys away from the rest.
void disable_task_window_bars() {
  TaskWindow* task = current_task_window();
  if (task == nullptr) return;
  std::vector<QWidget*> bars;
  if (task->menuWidget() != nullptr) bars.push_back(task->menuWidget());
  for (QToolBar* bar : task->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) bars.push_back(bar);
  for (QWidget* bar : bars) {
    if (!bar->isEnabled()) continue;
    bar->setEnabled(false);
    disabled_bars().emplace_back(bar);
  }
}

void enable_task_window_bars() {
  for (const QPointer<QWidget>& bar : disabled_bars())
    if (bar) bar->setEnabled(true);
  disabled_bars().clear();
}

// Whether `window` is one the dialog blocks: the task window, or a box or
// dialog further out in the chain of owners.
bool blocked_by(const QDialog& dialog, const QWidget* window) {
  if (window == nullptr || window == &dialog) return false;
  if (window == current_task_window()) return true;
  for (const QWidget* owner = dialog.parentWidget(); owner != nullptr; owner = owner->parentWidget())
    if (owner->window() == window) return true;
  return false;
}

// A click on a blocked window makes the window system (or Qt, when there is
// no window manager) give it the activation and the keyboard, where keys no
// longer reach the open box. The box takes them straight back.
void keep_activation(QDialog& dialog, QWindow* focused) {
  if (focused == nullptr || !dialog.isVisible()) return;
  QWidget* innermost = QApplication::activeModalWidget();
  if (innermost != &dialog) return;  // a box opened above this one looks after itself
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != focused || !blocked_by(dialog, top)) continue;
    dialog.raise();
    dialog.activateWindow();
    return;
  }
}

// Where the keyboard goes back when a box or dialog ends: the window that was
// active when it opened, else its owner's window.
QWidget* window_to_return_to(const QDialog& dialog) {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != &dialog) return active;
  if (dialog.parentWidget() != nullptr) return dialog.parentWidget()->window();
  return current_task_window();
}

}  // namespace

QWidget* task_window_widget() { return current_task_window(); }

QWidget* box_owner() {
  if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
  TaskWindow* task = current_task_window();
  if (task == nullptr) return nullptr;
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* document = qobject_cast<QMdiSubWindow*>(w)) return document;
    if (w == task) break;
  }
  return task;
}

ModalScope::ModalScope() {
  if (open_scopes()++ == 0) disable_task_window_bars();
}

ModalScope::~ModalScope() {
  if (--open_scopes() == 0) enable_task_window_bars();
}

bool modal_open() { return open_scopes() > 0; }

// Application modality would freeze the help viewer too, which the user may
// be reading while a consultation asks its questions.
//
// With no window manager nobody gives the keyboard back when the dialog goes
// (it falls to the root window), so the dialog hands it back itself.
int run_modal(QDialog& dialog) {
  dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  const QPointer<QWidget> return_to = window_to_return_to(dialog);
  const QPointer<QDialog> alive(&dialog);
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &dialog,
                   [alive](QWindow* focused) {
                     if (alive) keep_activation(*alive, focused);
                   });
  const int result = dialog.exec();
  if (alive) QObject::disconnect(qApp, &QGuiApplication::focusWindowChanged, alive.data(), nullptr);
  if (return_to != nullptr && return_to->isVisible() && !(alive && return_to == alive.data())) {
    return_to->activateWindow();
  }
  return result;
}

}  // namespace platform::qt
