// The toolbox's message window: an editor document window titled
// "Messages" in a band along the bottom of the MDI client area.
#pragma once

#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPoint>
#include <optional>

#include "platform/gui.h"

class QDrag;

namespace platform::qt {

// The read-only editor with its own popup menu. A selected block is dragged
// out of it (as a copy) showing the drag cursor of the resources; without
// one, Qt's own drag does it.
class MessageEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MessageEditor(QWidget* parent);

  void search();        // asks for a text and finds it from the cursor on
  void search_again();  // finds the last text once more
  void choose_font();

  // The picture shown while a selected block is dragged (from the
  // resources; nothing when they have no drag cursor).
  const std::optional<QPixmap>& drag_picture() const { return drag_picture_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

  // Carries out a drag that is set up: the selection, copy only, our
  // cursor. On most platforms it runs its own event loop until the drop.
  virtual void run_drag(QDrag& drag);

 private:
  void find_next();
  // Whether the point (viewport coordinates) is on a selected character.
  bool on_selection(const QPoint& pos) const;
  // Whether a press there is the third click after a double click, which
  // selects the line rather than dragging the word.
  bool third_click(const QPoint& pos) const;
  void start_drag();

  QString search_text_;
  std::optional<QPixmap> drag_picture_;
  std::optional<QPoint> pressed_on_selection_;  // a drag that may start
  std::optional<QPoint> double_clicked_at_;
  QElapsedTimer since_double_click_;
};

class MessageWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  MessageWindow(int lines, QWidget* parent);
  MessageEditor* editor() const { return editor_; }

 private:
  MessageEditor* editor_;
};

// The message window of the running program, nullptr when there is none
// (never created, or closed by the user).
MessageWindow* current_message_window();

// The band in a free area of the given size: 10 pixels in from the left,
// right and bottom, 100 pixels high.
QRect message_band(const QSize& free_area);

}  // namespace platform::qt
