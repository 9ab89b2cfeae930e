#include "platform/testsupport/hang_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/gui.h"
#include "platform/qt/res_dialog.h"

namespace platform::testing {
namespace {

// Closes the popups and modal widgets open now, innermost first. A dialog
// from a template ends as win_Destroy ends it: its handler may refuse a
// close request.
bool close_everything_modal() {
  bool closed = false;
  // Each round closes the innermost; one that stays open stops the rounds.
  for (int round = 0; round < 16; ++round) {
    QWidget* open = QApplication::activePopupWidget();
    if (open == nullptr) open = QApplication::activeModalWidget();
    if (open == nullptr) break;
    closed = true;
    if (auto* dialog = qobject_cast<qt::ResDialog*>(open))
      dialog->end();
    else
      open->close();
    if (open->isVisible()) break;
  }
  return closed;
}

}  // namespace

struct HangGuard::Watch {
  QTimer timer;
};

HangGuard::HangGuard(std::string what, int seconds) : watch_(std::make_unique<Watch>()) {
  watch_->timer.setInterval(seconds * 1000);
  QObject::connect(&watch_->timer, &QTimer::timeout, [what = std::move(what)] {
    const bool modal = close_everything_modal();
    const Window task = task_window();
    if (!modal && !task) return;
    ADD_FAILURE() << what;
    if (task) win_Destroy(task);
  });
  watch_->timer.start();
}

HangGuard::~HangGuard() = default;

}  // namespace platform::testing
