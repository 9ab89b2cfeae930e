// Start of the GUI and destruction of windows.
#include <QApplication>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/gui.h"
#include "platform/qt/gui_run.h"
#include "platform/qt/res_dialog.h"
#include "platform/qt/task_window.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/window_registry.h"
#include "platform/resources.h"
#include "platform/runtime.h"

namespace platform {

void gui_Init(const std::vector<int>& flags, EventHandler handler, ResMenu menu, TextView /*application_name*/,
              TextView title) {
  const MenuResource* menu_resource = resources().menu(menu.id);
  if (menu_resource == nullptr) raise_runtime_error(err_menu_resource_missing);

  // The program ends with its task window, not with its last visible window.
  QApplication::setQuitOnLastWindowClosed(false);
  const bool mdi = gui_GetAttrVal(attr_win_mdi) == 1;
  QPointer<qt::TaskWindow> window =
      new qt::TaskWindow(flags, std::move(handler), *menu_resource, mdi, qt::to_qstring(title));

  QEventLoop loop;
  QObject::connect(window.data(), &qt::TaskWindow::gone, &loop, &QEventLoop::quit);
  window->create_and_show();
  if (window && !window->destroyed()) {
    emit qt::GuiRun::announcer().task_window_shown();
    loop.exec();
  }
  emit qt::GuiRun::announcer().ended();
  delete window.data();
}

Window task_window() {
  qt::TaskWindow* window = qt::current_task_window();
  return window != nullptr ? window->handle() : Window{};
}

// The task window closes at once, but its loop ends only when control gets
// back to it: called from inside a nested modal loop (a dialog's handler),
// the program ends after that dialog has ended.
void win_Destroy(Window window) {
  QWidget* widget = qt::widget_of(window);
  if (widget == nullptr) return;
  if (auto* task = qobject_cast<qt::TaskWindow*>(widget)) {
    task->destroy();
  } else if (auto* dialog = qobject_cast<qt::ResDialog*>(widget)) {
    dialog->end();
  } else if (auto* document = qobject_cast<QMdiSubWindow*>(widget)) {
    document->close();
  } else {
    qt::unregister_window(window);
    widget->hide();
    widget->deleteLater();
  }
}

}  // namespace platform
