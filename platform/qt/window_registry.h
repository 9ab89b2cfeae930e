// Window handles: the platform's ids for the widgets it owns, with each
// window's event handler. Qt pointers never leave platform/.
#pragma once

#include <QWidget>

#include "platform/gui.h"

namespace platform::qt {

// Gives `widget` a handle (and the handler its events go to). The handle
// goes away with the widget, or with unregister_window.
Window register_window(QWidget* widget, EventHandler handler = {});
void unregister_window(Window window);

// The widget of a handle, nullptr when it names no live window.
QWidget* widget_of(Window window);
template <class T>
T* widget_as(Window window) {
  return qobject_cast<T*>(widget_of(window));
}
// The handle of a registered widget; the null handle otherwise.
Window window_of(const QWidget* widget);

// The handler of a window (nullptr when it has none). A copy is what a
// caller should run, so that the window may go away while it runs.
const EventHandler* handler_of(Window window);

}  // namespace platform::qt
