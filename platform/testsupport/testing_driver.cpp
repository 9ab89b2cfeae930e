// The test driver's hold on the event loop: steps at start, steps later,
// and processing what is pending. It follows each run of gui_Init through
// the run's announcements.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <deque>

#include "platform/qt/gui_run.h"
#include "platform/qt/task_window.h"
#include "platform/testsupport/testing.h"

namespace platform::qt {
namespace {

struct StartSteps {
  std::deque<std::function<void()>> waiting;
  bool running = false;    // the task window is up and the steps have begun
  bool scheduled = false;  // a turn of the chain is pending
  bool in_step = false;    // a step runs now; the chain goes on when it returns
  unsigned generation = 0;  // one per gui_Init: a turn left from an earlier run does nothing
};

StartSteps& start_steps() {
  static StartSteps steps;
  return steps;
}

void run_next_start_step(unsigned generation);

void schedule_next_start_step() {
  StartSteps& steps = start_steps();
  if (steps.scheduled || steps.in_step) return;
  steps.scheduled = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [generation = steps.generation] { run_next_start_step(generation); });
}

// One step at a time: the next is scheduled when the previous has returned,
// so a step that opens a modal dialog does not see the next one run inside it.
void run_next_start_step(unsigned generation) {
  StartSteps& steps = start_steps();
  if (generation != steps.generation) return;
  steps.scheduled = false;
  // Steps act on the running window: none once it has gone.
  if (!steps.running || steps.waiting.empty() || current_task_window() == nullptr) return;
  std::function<void()> step = std::move(steps.waiting.front());
  steps.waiting.pop_front();
  steps.in_step = true;
  step();
  if (generation != steps.generation) return;
  steps.in_step = false;
  schedule_next_start_step();
}

void begin_start_steps();
void end_start_steps();

// Follows every run of gui_Init from before main, so that steps queued at any
// time meet the run they belong to.
const bool following_runs = [] {
  QObject::connect(&GuiRun::announcer(), &GuiRun::task_window_shown, &begin_start_steps);
  QObject::connect(&GuiRun::announcer(), &GuiRun::ended, &end_start_steps);
  return true;
}();

// A new generation: a turn scheduled by the previous run finds itself stale.
StartSteps& restart_start_steps(bool running) {
  StartSteps& steps = start_steps();
  ++steps.generation;
  steps.scheduled = false;
  steps.in_step = false;
  steps.running = running;
  return steps;
}

void begin_start_steps() {
  restart_start_steps(true);
  schedule_next_start_step();
}

void end_start_steps() { restart_start_steps(false).waiting.clear(); }

}  // namespace
}  // namespace platform::qt

namespace platform::testing {

void at_start(std::function<void()> step) {
  qt::StartSteps& steps = qt::start_steps();
  steps.waiting.push_back(std::move(step));
  if (steps.running) qt::schedule_next_start_step();
}

void run_later(std::function<void()> step) { QTimer::singleShot(0, QCoreApplication::instance(), std::move(step)); }

void process_events() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platform::testing
