// The help-viewer side of the test driver.
#include "platform/qt/help_viewer.h"
#include "platform/qt/text_qt.h"
#include "platform/testsupport/testing.h"

namespace platform::testing {

bool help_viewer_open() {
  const qt::HelpViewer* viewer = qt::open_help_viewer();
  return viewer != nullptr && viewer->isVisible();
}

Text help_viewer_text() {
  const qt::HelpViewer* viewer = qt::open_help_viewer();
  return viewer == nullptr ? Text() : qt::from_qstring(viewer->toPlainText());
}

void close_help_viewer() {
  if (qt::HelpViewer* viewer = qt::open_help_viewer()) {
    viewer->close();
    delete viewer;  // at once, not at the next turn of the loop
  }
}

}  // namespace platform::testing
