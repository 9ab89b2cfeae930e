// The test driver: toolbar buttons and text fields, as the mouse meets them.
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QToolBar>
#include <QAccessible>
#include <algorithm>

#include "platform/qt/context_field.h"
#include "platform/qt/event_dispatch.h"
#include "platform/qt/task_window.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/toolbar_button.h"
#include "platform/testsupport/testing.h"

namespace platform::testing {
namespace {

// The task window's toolbars, top edge first, each left to right.
std::vector<QToolBar*> task_toolbars() {
  std::vector<QToolBar*> bars;
  qt::TaskWindow* task = qt::current_task_window();
  if (task == nullptr) return bars;
  for (QToolBar* bar : task->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) bars.push_back(bar);
  // true sorts before false here, so a bar at the top edge precedes one at any other edge. Two
  // bars that are both at the top, or both elsewhere, compare equal, and the stable sort keeps
  // them in the order findChildren gave.
  std::stable_sort(bars.begin(), bars.end(), [task](QToolBar* a, QToolBar* b) {
    return (task->toolBarArea(a) == Qt::TopToolBarArea) > (task->toolBarArea(b) == Qt::TopToolBarArea);
  });
  return bars;
}

std::vector<qt::ToolbarButton*> buttons_in_order() {
  std::vector<qt::ToolbarButton*> buttons;
  for (QToolBar* bar : task_toolbars()) {
    // findChildren follows the object tree, not the layout, so the buttons are sorted by x within
    // their bar. Bars are appended whole, which keeps the top edge's buttons ahead of the others.
    QList<qt::ToolbarButton*> in_bar = bar->findChildren<qt::ToolbarButton*>();
    std::sort(in_bar.begin(), in_bar.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    buttons.insert(buttons.end(), in_bar.begin(), in_bar.end());
  }
  return buttons;
}

qt::ToolbarButton* button_of(int id) {
  for (qt::ToolbarButton* button : buttons_in_order())
    if (button->id() == id) return button;
  return nullptr;
}

// `held` is the set of buttons down after the event, as Qt defines it: the left button for a
// press, none for its release. The event goes straight to the widget, so the real pointer stays
// where it is.
void send_mouse(QWidget* widget, QEvent::Type type, Qt::MouseButtons held, int state) {
  const QPointF local = QRectF(widget->rect()).center();
  QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, held, qt::modifiers_of(state));
  QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

std::vector<ToolbarButtonInfo> toolbar_buttons() {
  std::vector<ToolbarButtonInfo> infos;
  for (qt::ToolbarButton* button : buttons_in_order()) {
    // Qt may have no accessible interface for a widget; the button is then still listed, with an
    // empty name and the role flag false.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    infos.push_back(ToolbarButtonInfo{button->id(), qt::from_qstring(button->toolTip()),
                                      accessible ? qt::from_qstring(accessible->text(QAccessible::Name)) : Text(),
                                      accessible != nullptr && accessible->role() == QAccessible::Button});
  }
  return infos;
}

// The real pointer moves, so the window sees what a user's mouse makes it see.
void hover_toolbar_button(int id) {
  qt::ToolbarButton* button = button_of(id);
  if (button == nullptr) return;
  QCursor::setPos(button->mapToGlobal(button->rect().center()));
  process_events();
}

// Off the button, onto the middle of the MDI client area.
void leave_toolbar_button(int id) {
  qt::TaskWindow* task = qt::current_task_window();
  // The button's place is not used, but an unknown id must leave the pointer where it is.
  if (button_of(id) == nullptr || task == nullptr) return;
  QCursor::setPos(task->mapToGlobal(task->mdi_rect().center()));
  process_events();
}

void click_toolbar_button(int id, int state) {
  qt::ToolbarButton* button = button_of(id);
  // Checked before either event is sent, so a disabled button or window gets neither the press nor
  // the release.
  if (button == nullptr || !button->isEnabled() || !button->window()->isEnabled()) return;
  send_mouse(button, QEvent::MouseButtonPress, Qt::LeftButton, state);
  send_mouse(button, QEvent::MouseButtonRelease, Qt::NoButton, state);
  process_events();
}

bool toolbar_button_pressed(int id) {
  qt::ToolbarButton* button = button_of(id);
  return button != nullptr && button->shows_pressed();
}

Text toolbar_text(int id) {
  qt::TaskWindow* task = qt::current_task_window();
  if (task == nullptr) return {};
  // The search covers all descendants, since a field sits inside a toolbar. An empty result can
  // mean no such field or a field that shows nothing.
  for (qt::ContextField* field : task->findChildren<qt::ContextField*>())
    if (field->id() == id) return qt::from_qstring(field->text());
  return {};
}

std::optional<Rect> toolbar_rect(bool top) {
  qt::TaskWindow* task = qt::current_task_window();
  if (task == nullptr) return std::nullopt;
  const QPoint client = task->client_rect().topLeft();
  for (QToolBar* bar : task_toolbars()) {
    // With `top` false this accepts the first bar that is docked anywhere but the top edge.
    if ((task->toolBarArea(bar) == Qt::TopToolBarArea) != top) continue;
    // The bar's geometry is relative to the task window; subtracting the client corner makes it
    // relative to the client area. With the client area starting at (0, 22), a bar at (0, 22) is
    // reported at (0, 0).
    const QRect r = bar->geometry().translated(-client);
    return Rect{r.x(), r.y(), r.width(), r.height()};
  }
  return std::nullopt;
}

}  // namespace platform::testing
