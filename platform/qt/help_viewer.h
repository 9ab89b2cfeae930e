// The help viewer: a window of its own, beside the program, that shows a
// help file found in the program's folder.
#pragma once

#include <QString>
#include <QTextBrowser>

#include "platform/text.h"

namespace platform::qt {

// The file name without any directory part (either kind of slash), so that
// a request can only name a file in the program's own folder.
QString bare_file_name(TextView file);

class HelpViewer : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* owner);

  // Shows the file of that bare name from the program's folder at its
  // start, or a message saying why it cannot be shown.
  void show_file(const QString& name);
};

// The open viewer, or nullptr when none is open.
HelpViewer* open_help_viewer();

}  // namespace platform::qt
