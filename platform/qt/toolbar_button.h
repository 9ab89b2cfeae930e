// A toolbar push button painted from its raised and pressed bitmaps. The
// help line finds it under the pointer by itself (context_field.h).
#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "platform/gui.h"
#include "platform/toolbox.h"

namespace platform::qt {

class ToolbarButton : public QAbstractButton {
  Q_OBJECT
 public:
  // `parent_window` is the window the button posts its command to.
  ToolbarButton(const tb_ctrl& control, Window parent_window, QWidget* parent);

  int id() const { return id_; }
  const ControlTexts& texts() const { return texts_; }
  Window parent_window() const { return parent_window_; }
  // Whether the pressed picture is showing.
  bool shows_pressed() const { return isDown() || !raised_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int id_;
  Window parent_window_;
  ControlTexts texts_;
  QPixmap raised_picture_;
  QPixmap pressed_picture_;
  QPixmap disabled_picture_;
  bool raised_;
  int release_state_ = c_Nothing;
};

// A picture of the resources by id (an empty pixmap when undecodable).
QPixmap bitmap_picture(int id);

}  // namespace platform::qt
