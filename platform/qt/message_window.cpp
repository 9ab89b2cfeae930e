#include "platform/qt/message_window.h"

#include <QContextMenuEvent>
#include <QFontDialog>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>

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
    drag_cursor_ = cursor_from_resource(*cursor);
}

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
  bool chosen = false;
  const QFont chosen_font = QFontDialog::getFont(&chosen, font(), this, QStringLiteral("Font"));
  if (chosen) setFont(chosen_font);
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
