#include "platform/qt/modal.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolBar>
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
int run_modal(QDialog& dialog) {
  dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  return dialog.exec();
}

}  // namespace platform::qt
