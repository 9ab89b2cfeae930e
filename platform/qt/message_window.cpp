#include "platform/qt/message_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontDialog>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/qt/dib_image.h"
#include "platform/qt/modal.h"
#include "platform/qt/search_dialog.h"
#include "platform/qt/task_window.h"
#include "platform/qt/toolbox_font.h"
#include "platform/qt/window_registry.h"
#include "platform/resources.h"
#include "platform/toolbox.h"

namespace platform::qt {
namespace {

QPointer<MessageWindow>& current() {
  static QPointer<MessageWindow> window;
  return window;
}

}  // namespace

MessageEditor::MessageEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setFont(toolbox_font(ff_System, 0, 10));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setAccessibleName(QStringLiteral("Messages"));
  if (const CursorResource* cursor = resources().cursor(resources().drag_cursor))
    drag_picture_ = drag_pixmap_from_resource(*cursor);
}

// A press on the selection is held back: moved far enough it becomes a drag
// of the selection, released where it was it is a plain click. Everything
// else (and everything without a drag cursor) is the base editor's.
void MessageEditor::mousePressEvent(QMouseEvent* event) {
  pressed_on_selection_.reset();
  const QPoint pos = event->position().toPoint();
  if (drag_picture_ && event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) &&
      !third_click(pos)) {
    if (on_selection(pos)) {
      pressed_on_selection_ = pos;
      event->accept();
      return;
    }
    // The base editor counts a press merely nearest to the selection (past
    // the end of its line, on the character after it) as on it and would
    // drag from there with its own cursor; here that press starts a new
    // selection. Collapsing at the press point itself scrolls nothing.
    if (textCursor().hasSelection()) setTextCursor(cursorForPosition(pos));
  }
  QPlainTextEdit::mousePressEvent(event);
}

void MessageEditor::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_on_selection_) {
    if (event->buttons() & Qt::LeftButton) {
      if ((event->position().toPoint() - *pressed_on_selection_).manhattanLength() >= QApplication::startDragDistance())
        start_drag();
      event->accept();
      return;
    }
    pressed_on_selection_.reset();  // the release went elsewhere
  }
  QPlainTextEdit::mouseMoveEvent(event);
}

void MessageEditor::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_on_selection_ && event->button() == Qt::LeftButton) {
    pressed_on_selection_.reset();
    setTextCursor(cursorForPosition(event->position().toPoint()));
    event->accept();
    return;
  }
  QPlainTextEdit::mouseReleaseEvent(event);
}

void MessageEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_on_selection_.reset();
  double_clicked_at_ = event->position().toPoint();
  since_double_click_.start();
  QPlainTextEdit::mouseDoubleClickEvent(event);
}

bool MessageEditor::third_click(const QPoint& pos) const {
  return double_clicked_at_ && since_double_click_.isValid() &&
         since_double_click_.elapsed() < QApplication::doubleClickInterval() &&
         (pos - *double_clicked_at_).manhattanLength() < QApplication::startDragDistance();
}

// On a character, not merely nearest to one: a press past the end of a line
// or beside the block starts a new selection.
bool MessageEditor::on_selection(const QPoint& pos) const {
  const QTextCursor selection = textCursor();
  if (!selection.hasSelection()) return false;
  const QTextBlock block = cursorForPosition(pos).block();
  const QTextLayout* layout = block.layout();
  if (!block.isValid() || layout == nullptr) return false;
  const QPointF at = QPointF(pos) - blockBoundingGeometry(block).translated(contentOffset()).topLeft();
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    if (at.y() < line.y() || at.y() >= line.y() + line.height()) continue;
    if (at.x() < line.x() || at.x() >= line.x() + line.naturalTextWidth()) return false;
    const int character = block.position() + line.xToCursor(at.x(), QTextLine::CursorOnCharacter);
    return character >= selection.selectionStart() && character < selection.selectionEnd();
  }
  return false;
}

void MessageEditor::start_drag() {
  pressed_on_selection_.reset();
  auto* drag = new QDrag(this);  // Qt deletes it once the drag is over
  drag->setMimeData(createMimeDataFromSelection());
  // Over a place that takes the text and over one that does not alike: the
  // picture is the cursor for the whole drag.
  drag->setDragCursor(*drag_picture_, Qt::CopyAction);
  drag->setDragCursor(*drag_picture_, Qt::IgnoreAction);
  run_drag(*drag);
}

void MessageEditor::run_drag(QDrag& drag) { drag.exec(Qt::CopyAction); }

void MessageEditor::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy_action = menu.addAction(QStringLiteral("&Copy"), this, &QPlainTextEdit::copy);
  copy_action->setEnabled(textCursor().hasSelection());
  menu.addAction(QStringLiteral("&Search..."), this, &MessageEditor::search);
  menu.addAction(QStringLiteral("Search &again"), this, &MessageEditor::search_again)->setEnabled(!search_text_.isEmpty());
  menu.addAction(QStringLiteral("&Font"), this, &MessageEditor::choose_font);
  menu.addAction(QStringLiteral("C&lear"), this, &QPlainTextEdit::clear);
  menu.exec(event->globalPos());
}

void MessageEditor::search() {
  const std::optional<QString> text = SearchDialog::ask(search_text_, this);
  if (!text) return;
  search_text_ = *text;
  find_next();
}

void MessageEditor::search_again() {
  if (search_text_.isEmpty()) {
    search();
    return;
  }
  find_next();
}

// From the cursor on, then once more from the top.
void MessageEditor::find_next() {
  if (find(search_text_)) return;
  QTextCursor start = textCursor();
  start.movePosition(QTextCursor::Start);
  setTextCursor(start);
  find(search_text_);
}

void MessageEditor::choose_font() {
  ModalScope modal;
  QFontDialog dialog(font(), this);
  dialog.setWindowTitle(QStringLiteral("Font"));
  if (run_modal(dialog) == QDialog::Accepted) setFont(dialog.selectedFont());
}

MessageWindow::MessageWindow(int lines, QWidget* parent) : QMdiSubWindow(parent), editor_(new MessageEditor(this)) {
  setWidget(editor_);
  setWindowTitle(QStringLiteral("Messages"));
  setWindowIcon(application_icon());
  setAttribute(Qt::WA_DeleteOnClose);
  editor_->setMaximumBlockCount(lines > 0 ? lines : 0);
}

MessageWindow* current_message_window() {
  MessageWindow* window = current().data();
  return window != nullptr && !window->isHidden() ? window : nullptr;
}

QRect message_band(const QSize& free_area) {
  constexpr int margin = 10;
  constexpr int height = 100;
  return QRect(margin, free_area.height() - margin - height, std::max(0, free_area.width() - 2 * margin), height);
}

}  // namespace platform::qt

namespace platform {

Window MSG_CREATE(int lines) {
  if (qt::MessageWindow* existing = qt::current_message_window()) return qt::window_of(existing);
  qt::TaskWindow* task = qt::current_task_window();
  if (task == nullptr) return {};
  auto* window = new qt::MessageWindow(lines, nullptr);
  task->mdi_area()->addSubWindow(window);
  qt::current() = window;
  window->setGeometry(qt::message_band(task->mdi_rect().size()));
  window->show();
  return qt::register_window(window);
}

void msg_Resize(Window parent) {
  auto* task = qt::widget_as<qt::TaskWindow>(parent);
  if (task == nullptr) task = qt::current_task_window();
  if (task == nullptr || task->isMinimized()) return;
  qt::MessageWindow* window = qt::current_message_window();
  if (window == nullptr || window->isMinimized() || window->isMaximized()) return;
  window->setGeometry(qt::message_band(task->mdi_rect().size()));
}

}  // namespace platform
