#include "platform/qt/task_menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace platform::qt {
namespace {

// Some styles (on some desktops) switch keyboard navigation of the menu bar
// off; the task window's bar has no mnemonics, so it needs it in every style.
class KeyboardNavigationStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

TaskMenuBar::TaskMenuBar(QWidget* parent) : QMenuBar(parent) {
  auto* style = new KeyboardNavigationStyle(QStyleFactory::create(QApplication::style()->name()));
  style->setParent(this);
  setStyle(style);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (now == this && old != this) focus_before_ = old != nullptr && old->window() == window() ? old : nullptr;
  });
}

// The bar's own keyboard mode is the one a lone Alt starts (or ends): Qt's
// menu bar watches its window for the Alt key going down and coming up with
// nothing in between. F10 plays that key to the window, so both keys lead to
// the same state and the same ways on and out.
void TaskMenuBar::toggle_keyboard_mode() {
  if (!isEnabled() || actions().isEmpty()) return;
  QKeyEvent alt_check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(window(), &alt_check);
  QKeyEvent alt_press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(window(), &alt_press);
  QKeyEvent alt_release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(window(), &alt_release);
}

bool TaskMenuBar::in_keyboard_mode() const { return hasFocus() && activeAction() != nullptr; }

void TaskMenuBar::leave_keyboard_mode() {
  if (!hasFocus()) return;
  // Losing the focus ends the bar's keyboard mode and drops its highlight.
  if (focus_before_ != nullptr && focus_before_->isVisible() && focus_before_->isEnabled())
    focus_before_->setFocus(Qt::MenuBarFocusReason);
  if (hasFocus()) clearFocus();
  focus_before_ = nullptr;
}

QAction* TaskMenuBar::highlighted_action() const {
  QAction* action = activeAction();
  if (action == nullptr || !isEnabled()) return nullptr;
  const bool popup_open = action->menu() != nullptr && action->menu()->isVisible();
  return hasFocus() || popup_open ? action : nullptr;
}

// Several styles (Fusion among them) mark a bar item only while its popup is
// open. An item reached from the keyboard is marked as if it were pressed.
void TaskMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  if (action != nullptr && action == highlighted_action()) option->state |= QStyle::State_Selected | QStyle::State_Sunken;
}

void TaskMenuBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && in_keyboard_mode()) {
    leave_keyboard_mode();
    event->accept();
    return;
  }
  QMenuBar::keyPressEvent(event);
}

}  // namespace platform::qt
