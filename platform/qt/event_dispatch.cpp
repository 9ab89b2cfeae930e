#include "platform/qt/event_dispatch.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/qt/task_window.h"
#include "platform/qt/window_registry.h"
#include "platform/runtime.h"

namespace platform::qt {
bool send_event(Window window, const Event& event) {
  const EventHandler* found = handler_of(window);
  if (found == nullptr) return false;
  const EventHandler handler = *found;  // the window may go while its handler runs
  try {
    return handler(window, event).has_value();
  } catch (const std::exception& exception) {
    // Any failure of the handler ends that handler only: the box, and the program goes on.
    report_runtime_error(runtime_error_of(exception));
    return true;
  }
}

// Toolbars stand only on the task window, so it is the one window that
// commands go to; one posted to a task window since destroyed is dropped.
void deliver_command(Window target, int id, int state) {
  if (TaskWindow* task = current_task_window(); task != nullptr && task->handle() == target) task->command(id, state);
}

void post_command(Window target, int id, int state) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [target, id, state] { deliver_command(target, id, state); }, Qt::QueuedConnection);
}

int key_state_of(Qt::KeyboardModifiers modifiers) {
  int state = c_Nothing;
  if (modifiers & Qt::ShiftModifier) state |= c_Shift;
  if (modifiers & Qt::ControlModifier) state |= c_Control;
  if (modifiers & Qt::AltModifier) state |= c_Alt;
  return state;
}

Qt::KeyboardModifiers modifiers_of(int key_state) {
  Qt::KeyboardModifiers modifiers;
  if (key_state & c_Shift) modifiers |= Qt::ShiftModifier;
  if (key_state & c_Control) modifiers |= Qt::ControlModifier;
  if (key_state & c_Alt) modifiers |= Qt::AltModifier;
  return modifiers;
}

int current_key_state() {
  return key_state_of(QGuiApplication::keyboardModifiers());
}

}  // namespace platform::qt
