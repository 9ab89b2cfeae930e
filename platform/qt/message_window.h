// The toolbox's message window: an editor document window titled
// "Messages" in a band along the bottom of the MDI client area.
#pragma once

#include <QCursor>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <optional>

#include "platform/gui.h"

namespace platform::qt {

// The read-only editor with its own popup menu.
class MessageEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MessageEditor(QWidget* parent);

  void search();        // asks for a text and finds it from the cursor on
  void search_again();  // finds the last text once more
  void choose_font();

  // The cursor for dragging a selected block (from the resources).
  const std::optional<QCursor>& drag_cursor() const { return drag_cursor_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void find_next();

  QString search_text_;
  std::optional<QCursor> drag_cursor_;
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
