#include "platform/qt/box_caption.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace platform::qt {

QFont title_font(const QWidget& box) {
  QFont font = box.font();
  font.setBold(true);
  return font;
}

namespace {

// The window system's borders left and right of a window, as its owner
// shows them (the box is not on the screen yet); the style's guess without one.
int side_borders(const QWidget& box) {
  const QWidget* owner = box.parentWidget() != nullptr ? box.parentWidget()->window() : nullptr;
  if (owner != nullptr && owner->isVisible()) return owner->frameGeometry().width() - owner->width();
  return 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
}

}  // namespace

int caption_frame_width(const QString& caption, const QWidget& box) {
  const QFontMetrics metrics(title_font(box));
  const int title_height = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box),
                                    metrics.height() + 4);
  // The icon on the left, three buttons on the right, a gap on each side of
  // the caption and the frame's borders.
  const int width = metrics.horizontalAdvance(caption) + 4 * title_height + 2 * metrics.averageCharWidth() +
                    side_borders(box);
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? std::min(width, screen->availableGeometry().width()) : width;
}

void widen_for_caption(QDialog& box) {
  // The window's own width: the frame less its borders.
  const int width = caption_frame_width(box.windowTitle(), box) - side_borders(box);
  if (auto* message = qobject_cast<QMessageBox*>(&box)) {
    // A message box fixes its own size from its layout when it is shown, so
    // the room goes into the layout: a strut across the whole grid.
    if (auto* grid = qobject_cast<QGridLayout*>(message->layout())) {
      const QMargins margins = grid->contentsMargins();
      const int strut = std::max(0, width - margins.left() - margins.right());
      grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                    grid->columnCount());
    }
    return;
  }
  box.setMinimumWidth(std::max(box.minimumWidth(), width));
}

}  // namespace platform::qt
