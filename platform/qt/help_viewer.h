// The help viewer: a window of its own, beside the program, that shows a
// help file found in the program's folder.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include "platform/text.h"

namespace platform::qt {

// The file name without any directory part (either kind of slash), so that
// a request can only name a file in the program's own folder.
QString bare_file_name(TextView file);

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

  // Shows the file of that bare name from the program's folder at its
  // start, or a message saying why it cannot be shown.
  void show_file(const QString& name);

 private:
  QPointer<QWidget> task_;
  QMetaObject::Connection task_gone_;
  QMetaObject::Connection task_deleted_;
};

// The open viewer, or nullptr when none is open.
HelpViewer* open_help_viewer();

}  // namespace platform::qt
