// The help viewer: a window of its own, beside the program, that shows a
// help file found in the program's folder.
#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include "platform/text.h"

namespace platform::qt {

// The file name without any directory part (either kind of slash), so that
// a request can only name a file in the program's own folder.
QString bare_file_name(TextView file);

// What the viewer takes on. A help page is a few kilobytes; Qt's text
// layout slows down steeply with nested tables and with long runs of
// characters that it cannot break, so a page past these bounds would freeze
// the program rather than help.
inline constexpr qint64 max_help_file_bytes = 4 * 1024 * 1024;
inline constexpr int max_help_nesting = 12;
inline constexpr qsizetype max_help_word_bytes = 16 * 1024;

// How deep the block elements that Qt lays out inside one another (tables,
// lists, divisions, quotations) are nested in an HTML page. Counted from the
// tags alone, so an element left open counts as open to the end.
int help_nesting_depth(const QByteArray& html);

// A help file's bytes, or why it is not shown, in the viewer's words.
struct HelpPage {
  QByteArray contents;
  QString refusal;  // empty when `contents` is to be shown
};
// Reads the file of that bare name from the program's folder. Only a
// regular file is opened, so a device or a pipe never blocks the program.
HelpPage read_help_page(const QString& name);

// A top-level window of its own, with no parent: the boxes and dialogs block
// only their owners' windows, so the user can go on reading while one is
// open. It still belongs to the task window, which closes it on its way.
class HelpViewer : public QTextBrowser {
  Q_OBJECT

 public:
  HelpViewer();

  // The task window that ends the viewer: hidden when that window is
  // destroyed, deleted with its widget. nullptr: none.
  void belong_to(QWidget* task);

  // Places the viewer over the task window's client area, below its bars,
  // and names it after the program.
  void place_over_task_window();

  // Shows the file of that bare name from the program's folder at its
  // start, or a message saying why it cannot be shown.
  void show_file(const QString& name);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> task_;
  QMetaObject::Connection task_gone_;
  QMetaObject::Connection task_deleted_;
};

// The open viewer, or nullptr when none is open.
HelpViewer* open_help_viewer();

}  // namespace platform::qt
