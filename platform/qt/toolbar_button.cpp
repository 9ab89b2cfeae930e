/*
 * Turns a mouse click into a posted command: the release handler records the key state, then the
 * base class emits clicked, and the slot connected in the constructor posts the id with that
 * state. The pictures are decoded once, at construction, and painting only picks among them.
 */
#include "platform/qt/toolbar_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/qt/dib_image.h"
#include "platform/qt/event_dispatch.h"
#include "platform/qt/text_qt.h"
#include "platform/resources.h"

namespace platform::qt {

QPixmap bitmap_picture(int id) {
  const BitmapResource* bitmap = resources().bitmap(id);
  if (bitmap == nullptr) return {};
  const std::optional<QImage> image = decode_dib(*bitmap);
  return image ? QPixmap::fromImage(*image) : QPixmap();
}

ToolbarButton::ToolbarButton(const tb_ctrl& control, Window parent_window, QWidget* parent)
    : QAbstractButton(parent),
      id_(control.id),
      parent_window_(parent_window),
      texts_(split_control_text(control.text)),
      raised_picture_(bitmap_picture(control.raised_bitmap)),
      pressed_picture_(bitmap_picture(control.pressed_bitmap)),
      disabled_picture_(bitmap_picture(control.disabled_bitmap)),
      raised_(control.raised) {
  const QString tooltip = to_qstring(texts_.tooltip);
  setToolTip(tooltip);
  setAccessibleName(tooltip);
  setAccessibleDescription(tooltip);
  setEnabled(control.enabled);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] {
    post_command(parent_window_, id_, release_state_);
    // Cleared once posted, so a following click made from code does not repeat these keys.
    release_state_ = c_Nothing;
  });
}

QSize ToolbarButton::sizeHint() const {
  // Without a raised picture the button still takes up 20 by 20 in the bar.
  return raised_picture_.isNull() ? QSize(20, 20) : raised_picture_.deviceIndependentSize().toSize();
}

void ToolbarButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Disabled wins over pressed; a picture that failed to decode leaves the button blank.
  const QPixmap& picture = !isEnabled() ? disabled_picture_ : shows_pressed() ? pressed_picture_ : raised_picture_;
  if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
}

void ToolbarButton::mouseReleaseEvent(QMouseEvent* event) {
  // Must come before the base call, which emits clicked from inside itself.
  release_state_ = key_state_of(event->modifiers()) | current_key_state();
  QAbstractButton::mouseReleaseEvent(event);
}

void ToolbarButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  QToolTip::hideText();
}

}  // namespace platform::qt
