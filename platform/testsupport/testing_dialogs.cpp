// The test driver: the open resource dialog, its controls and its keys.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/res_dialog.h"
#include "platform/qt/text_qt.h"
#include "platform/testsupport/innermost_dialog.h"
#include "platform/testsupport/testing.h"

namespace platform::testing {
namespace {

// How many resource dialogs stand above `dialog` in its chain of owners.
int dialogs_above(const QWidget* dialog) {
  int count = 0;
  // The walk starts at the parent, so the dialog itself is not counted, and owners of other types
  // are passed over without ending it.
  for (const QWidget* owner = dialog->parentWidget(); owner != nullptr; owner = owner->parentWidget())
    if (qobject_cast<const qt::ResDialog*>(owner) != nullptr) ++count;
  return count;
}

// Buttons and labels each have their own text property, so the control is tried as one and then
// the other; any other kind gives an empty text.
Text text_of(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return qt::from_qstring(button->text());
  if (auto* label = qobject_cast<QLabel*>(control)) return qt::from_qstring(label->text());
  return {};
}

// A key goes where the user's key would: to the focused control first.
void press_key(int key) {
  qt::ResDialog* dialog = innermost_dialog();
  if (dialog == nullptr) return;
  QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  // sendEvent delivers before it returns, so an event on the stack is enough. The release goes to
  // the target chosen before the press, even if the press moves the focus.
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
  process_events();
}

}  // namespace

// The dialog with the most resource dialogs above it wins: if A owns B, A counts 0 and B counts 1,
// so B is taken. Visibility is not tested here, and a tie keeps the one found first.
qt::ResDialog* innermost_dialog() {
  qt::ResDialog* innermost = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<qt::ResDialog*>(window);
    if (dialog != nullptr && (innermost == nullptr || dialogs_above(dialog) > dialogs_above(innermost)))
      innermost = dialog;
  }
  return innermost;
}

std::optional<DialogInfo> open_dialog() {
  qt::ResDialog* dialog = innermost_dialog();
  if (dialog == nullptr || !dialog->isVisible()) return std::nullopt;
  DialogInfo info;
  info.caption = qt::from_qstring(dialog->windowTitle());
  // The window's corner, as the template places it; the size is the client area's.
  const QPoint at = dialog->frameGeometry().topLeft() - dialog->owner_client_origin();
  info.geometry = Rect{at.x(), at.y(), dialog->width(), dialog->height()};
  for (const auto& [id, control] : dialog->controls()) {
    auto* button = qobject_cast<QPushButton*>(control);
    // The dialog remembers its focused child even while it is not the active window, so the focus
    // flag does not depend on activation. A control that is not a QPushButton is reported as not
    // default.
    info.controls.push_back(DialogInfo::Control{
        id, text_of(control), Rect{control->x(), control->y(), control->width(), control->height()},
        dialog->focusWidget() == control, button != nullptr && button->isDefault()});
  }
  return info;
}

void dialog_click(int control_id) {
  qt::ResDialog* dialog = innermost_dialog();
  if (dialog == nullptr) return;
  if (auto* button = qobject_cast<QAbstractButton*>(dialog->control(control_id)); button && button->isEnabled())
    button->click();
  process_events();
}

void dialog_key_enter() { press_key(Qt::Key_Return); }
void dialog_key_escape() { press_key(Qt::Key_Escape); }

void dialog_close_box() {
  // close() sends a close event, which the dialog can refuse, so it may still be open afterwards.
  if (qt::ResDialog* dialog = innermost_dialog()) dialog->close();
  process_events();
}

}  // namespace platform::testing
