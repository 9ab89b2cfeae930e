// What a run of gui_Init announces to whoever follows it: the task window
// has been shown, and the run is over. The platform names no listener.
#pragma once

#include <QObject>

namespace platform::qt {

class GuiRun : public QObject {
  Q_OBJECT
 public:
  // The one announcer, for every run of gui_Init in the process.
  static GuiRun& announcer();

 signals:
  // The task window has been created and shown; its event loop starts now.
  void task_window_shown();
  // gui_Init is returning: the task window is gone.
  void ended();
};

}  // namespace platform::qt
