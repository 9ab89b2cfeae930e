/*
 * Builds a modal dialog from a template and turns what the user does into events for one handler.
 * The constructor places the controls and registers the dialog and each control under a handle;
 * run() then sends e_create, runs the modal loop and sends e_destroy. Clicks, Enter, Esc and close
 * requests reach the handler through send_event(). Once end() has set ended_, later close requests
 * no longer ask the handler.
 */
#include "platform/qt/res_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/dialog_units.h"
#include "platform/qt/event_dispatch.h"
#include "platform/qt/modal.h"
#include "platform/qt/task_window.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/window_registry.h"
#include "platform/runtime.h"

namespace platform::qt {
namespace {

constexpr const char* control_id_property = "platform_control_id";

QPoint client_origin_of(QWidget* owner) {
  if (owner == nullptr) return QPoint(0, 0);
  // Template positions count from the client area, which for the task window is client_rect(), not
  // the widget's own corner.
  if (auto* task = qobject_cast<TaskWindow*>(owner)) return task->mapToGlobal(task->client_rect().topLeft());
  return owner->mapToGlobal(QPoint(0, 0));
}

}  // namespace

ResDialog::ResDialog(QWidget* owner, const DialogResource& resource, EventHandler handler)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      owner_(owner) {
  setWindowTitle(to_qstring(resource.caption));
  setSizeGripEnabled(false);
  const DialogBaseUnits units = dialog_base_units(font());
  const QRect frame = dialog_rect_to_pixels(units, resource.x, resource.y, resource.width, resource.height);
  setFixedSize(frame.size());
  move(client_origin_of(owner) + frame.topLeft());
  for (const DialogControlResource& control : resource.controls)
    add_control(control, dialog_rect_to_pixels(units, control.x, control.y, control.width, control.height));
  handle_ = register_window(this, std::move(handler));
}

ResDialog::~ResDialog() {
  // The base destructors delete the child widgets after this body, so the handles are given up
  // while their widgets still exist.
  for (Window control : control_handles_) unregister_window(control);
  unregister_window(handle_);
}

void ResDialog::add_control(const DialogControlResource& control, const QRect& pixels) {
  QWidget* widget = nullptr;
  const QString text = to_qstring(control.text);
  if (control.control_class == ControlClass::Button) {
    auto* button = new QPushButton(text, this);
    // Enter is the dialog's business (press_enter), not each button's.
    button->setAutoDefault(false);
    if (control.style & BS_DEFPUSHBUTTON) {
      button->setDefault(true);
      default_button_ = button;
    }
    connect(button, &QPushButton::clicked, this, [this, id = control.id, button] { control_clicked(id, button); });
    widget = button;
  } else {
    auto* label = new QLabel(text, this);
    label->setAlignment((control.style & SS_CENTER) ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleName(text);
    widget = label;
  }
  widget->setGeometry(pixels);
  widget->setProperty(control_id_property, control.id);
  if (!(control.style & WS_VISIBLE)) widget->hide();
  controls_.emplace_back(control.id, widget);
  control_handles_.push_back(register_window(widget));
}

QWidget* ResDialog::control(int id) const {
  for (const auto& [control_id, widget] : controls_)
    if (control_id == id) return widget;
  return nullptr;
}

QPoint ResDialog::owner_client_origin() const { return client_origin_of(owner_.data()); }

void ResDialog::control_clicked(int id, QAbstractButton* button) {
  send_event(handle_, e_control{id, wc_PushButton, window_of(button), ctl_Activated});
}

void ResDialog::focus_first_control() {
  for (const auto& [id, widget] : controls_) {
    // isHidden() and not isVisible(): the dialog is not shown yet, so no control counts as visible
    // here.
    if (widget->isEnabled() && !widget->isHidden() && (widget->focusPolicy() & Qt::TabFocus)) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void ResDialog::run(long creation_data) {
  ModalScope modal;
  send_event(handle_, e_create{creation_data});
  // If the handler called end() during e_create, there was no loop yet for done() to stop; without
  // this check run_modal() would open a dialog that is already over.
  if (ended_) return;
  focus_first_control();
  run_modal(*this);
  send_event(handle_, e_destroy{});
}

void ResDialog::end() {
  if (ended_) return;
  // Set before done(), so that a close arriving while the dialog shuts finds it ended and asks the
  // handler nothing.
  ended_ = true;
  done(QDialog::Accepted);
}

// Enter clicks the focused push button, else the default one; with neither,
// it is command 1 (a click of control 1 when there is one).
void ResDialog::press_enter() {
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused != nullptr && focused->isEnabled()) {
    focused->click();
  } else if (default_button_ != nullptr && default_button_->isEnabled()) {
    default_button_->click();
  } else if (auto* ok = qobject_cast<QAbstractButton*>(control(1))) {
    ok->click();
  } else {
    send_event(handle_, e_menu{1, current_key_state()});
  }
}

// Esc is command 2: a click of control 2 when there is one, else e_menu(2).
// The dialog does not close by itself.
void ResDialog::press_escape() {
  if (auto* cancel = qobject_cast<QAbstractButton*>(control(2))) {
    cancel->click();
    return;
  }
  send_event(handle_, e_menu{2, current_key_state()});
}

void ResDialog::request_close() {
  if (ended_) return;
  // A true result means the handler took the request, and the dialog stays open unless the handler
  // ended it; false ends it here.
  if (!send_event(handle_, e_closerequest{})) end();
}

// QDialog's own reject() would close at once; here the handler is asked first.
void ResDialog::reject() { request_close(); }

void ResDialog::keyPressEvent(QKeyEvent* event) {
  // The Enter key of the keypad carries KeypadModifier, so that bit is masked out: keypad Enter
  // counts as plain, Ctrl+Enter does not.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    press_enter();
    return;
  }
  if (plain && event->key() == Qt::Key_Escape) {
    press_escape();
    return;
  }
  // Skips QDialog's version, which has its own handling of Enter and Esc.
  QWidget::keyPressEvent(event);
}

void ResDialog::closeEvent(QCloseEvent* event) {
  if (ended_) {
    event->accept();
    return;
  }
  // The event is refused even when the handler lets the dialog close, since the window then goes
  // through done() in end().
  event->ignore();
  request_close();
}

}  // namespace platform::qt

namespace platform {

void win_CreateResDialog(Window parent, int /*type*/, int resource, EventHandler handler, long data) {
  // Every dialog of the system is modal (type 6); another type runs the same way.
  const DialogResource* dialog_resource = resources().dialog(resource);
  if (dialog_resource == nullptr) raise_runtime_error(err_dialog_resource_missing);
  QWidget* owner = qt::widget_of(parent);
  // A parent handle may name a control; its top-level window becomes the owner.
  if (owner != nullptr) owner = owner->window();
  if (owner == nullptr) owner = qt::task_window_widget();
  qt::ResDialog dialog(owner, *dialog_resource, std::move(handler));
  dialog.run(data);
}

}  // namespace platform
