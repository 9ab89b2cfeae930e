// The test driver: the task window, its menu and its document windows.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include "platform/qt/event_dispatch.h"
#include "platform/qt/message_window.h"
#include "platform/qt/modal.h"
#include "platform/qt/task_window.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/window_menu.h"
#include "platform/qt/window_registry.h"
#include "platform/testsupport/testing.h"

namespace platform::testing {
namespace {

Rect rect_of(const QRect& r) { return Rect{r.x(), r.y(), r.width(), r.height()}; }

// Looks first at items that stand directly in the menu bar, skipping titles that open a menu, and
// then in the window menu. Items of other submenus are not searched.
QAction* menu_action(qt::TaskWindow& task, int id) {
  for (QAction* action : task.menuBar()->actions())
    if (action->menu() == nullptr && action->data().toInt() == id) return action;
  if (qt::WindowMenu* window_menu = task.window_menu()) {
    window_menu->rebuild_document_entries();  // as opening the menu does
    return window_menu->action_of(id);
  }
  return nullptr;
}

// Holds down the keys of `state` while alive, as far as the application can
// tell (QGuiApplication::keyboardModifiers()): a key event with those
// modifiers goes to a widget of our own outside the task window, so that no
// window of the program, its menu bar included, sees the keys.
class HeldKeys {
 public:
  // With no modifiers in `state` neither a press nor a release is sent.
  explicit HeldKeys(int state) : modifiers_(qt::modifiers_of(state)) {
    if (modifiers_ != Qt::NoModifier) QTest::keyPress(&receiver_, Qt::Key_F35, modifiers_);
  }
  // The body runs before the members are destroyed, so receiver_ is still alive to take the
  // release. It must carry the same modifiers as the press, or some would stay held for later
  // steps.
  ~HeldKeys() {
    if (modifiers_ != Qt::NoModifier) QTest::keyRelease(&receiver_, Qt::Key_F35, modifiers_);
  }
  // A copy would release, in its destructor, keys that it never pressed.
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  Qt::KeyboardModifiers modifiers_;
  QWidget receiver_;
};

}  // namespace

// Each text comes as the action stores it, so an & that marks a mnemonic is kept. Without a task
// window the list is empty.
std::vector<Text> menu_bar_titles() {
  std::vector<Text> titles;
  if (qt::TaskWindow* task = qt::current_task_window())
    for (QAction* action : task->menuBar()->actions())
      if (!action->isSeparator()) titles.push_back(qt::from_qstring(action->text()));
  return titles;
}

std::vector<int> window_menu_commands() {
  std::vector<int> ids;
  qt::TaskWindow* task = qt::current_task_window();
  if (task == nullptr || task->window_menu() == nullptr) return ids;
  // The document entries are only as fresh as their last rebuild, so they are rebuilt before the
  // ids are read.
  task->window_menu()->rebuild_document_entries();
  for (QAction* action : task->window_menu()->actions())
    if (!action->isSeparator()) ids.push_back(action->data().toInt());
  return ids;
}

void choose_menu(int id, int state) {
  qt::TaskWindow* task = qt::current_task_window();
  // Only what a user could reach: a menu bar and an item that are enabled.
  if (task == nullptr || !task->isEnabled() || !task->menuBar()->isEnabled()) return;
  QAction* action = menu_action(*task, id);
  if (action == nullptr || !action->isEnabled()) return;
  {
    // The scope limits the held keys to the trigger: handlers connected directly run inside
    // trigger() and see the modifiers, while the events processed afterwards run with the keys
    // released.
    const HeldKeys keys(state);
    action->trigger();
  }
  process_events();
}

Rect task_client_rect() {
  qt::TaskWindow* task = qt::current_task_window();
  if (task == nullptr) return {};
  const QRect client = task->client_rect();
  return Rect{0, 0, client.width(), client.height()};
}

Rect mdi_client_rect() {
  qt::TaskWindow* task = qt::current_task_window();
  if (task == nullptr) return {};
  // Both rectangles are in task window coordinates, so subtracting the client corner gives client
  // coordinates. With the client area at (0, 22) and the MDI area at (0, 52), the result starts at
  // (0, 30).
  return rect_of(task->mdi_rect().translated(-task->client_rect().topLeft()));
}

bool task_window_enabled() {
  qt::TaskWindow* task = qt::current_task_window();
  // A modal dialog in Qt blocks input to other windows without clearing their enabled flag, so
  // isEnabled() alone would still say true; modal_open() covers that case.
  return task != nullptr && task->isEnabled() && !qt::modal_open();
}

bool task_window_exists() { return qt::current_task_window() != nullptr; }

void resize_task_window(int width, int height) {
  qt::TaskWindow* task = qt::current_task_window();
  if (task == nullptr) return;
  // `height` is meant for the client area, so the part of the window above it is added: for 400
  // with a client area starting at 22, the window is made 422 high. The width needs no such
  // addition.
  task->resize(width, height + task->client_rect().top());
  process_events();
}

void minimise_task_window() {
  if (qt::TaskWindow* task = qt::current_task_window()) task->showMinimized();
  process_events();
}

void restore_task_window() {
  if (qt::TaskWindow* task = qt::current_task_window()) task->showNormal();
  process_events();
}

void close_task_window() {
  // The window can refuse the close event and stay. If it accepts and is set to delete itself on
  // closing, process_events() carries out that deferred deletion before returning.
  if (qt::TaskWindow* task = qt::current_task_window()) task->close();
  process_events();
}

std::vector<Text> document_titles() {
  std::vector<Text> titles;
  if (qt::TaskWindow* task = qt::current_task_window())
    for (QMdiSubWindow* document : task->mdi_area()->subWindowList())
      if (!document->isHidden()) titles.push_back(qt::from_qstring(document->windowTitle()));
  return titles;
}

std::optional<Rect> message_window_rect() {
  qt::MessageWindow* window = qt::current_message_window();
  if (window == nullptr) return std::nullopt;
  // This is relative to the message window's parent widget, unlike mdi_client_rect(), which is
  // relative to the task window's client area.
  return rect_of(window->geometry());
}

Window message_window() { return qt::window_of(qt::current_message_window()); }

void set_message_window_state(DocState state) {
  qt::MessageWindow* window = qt::current_message_window();
  if (window == nullptr) return;
  switch (state) {
    case DocState::Normal: window->showNormal(); break;
    case DocState::Minimised: window->showMinimized(); break;
    case DocState::Maximised: window->showMaximized(); break;
  }
  process_events();
}

void close_message_window() {
  if (qt::MessageWindow* window = qt::current_message_window()) window->close();
  process_events();
}

void activate_message_window() {
  qt::MessageWindow* window = qt::current_message_window();
  qt::TaskWindow* task = qt::current_task_window();
  if (window == nullptr || task == nullptr) return;
  // The MDI area decides which sub-window is active, so activation needs the task window as well
  // as the message window.
  task->mdi_area()->setActiveSubWindow(window);
  process_events();
}

bool message_window_active() {
  qt::MessageWindow* window = qt::current_message_window();
  qt::TaskWindow* task = qt::current_task_window();
  // The null test on `window` matters: with no message window and no active sub-window, the
  // comparison alone would be null against null and report true.
  return window != nullptr && task != nullptr && task->mdi_area()->activeSubWindow() == window;
}

int message_window_line_limit() {
  qt::MessageWindow* window = qt::current_message_window();
  // 0 means that there is no message window, but Qt also uses 0 for an editor without a limit.
  return window == nullptr ? 0 : window->editor()->maximumBlockCount();
}

}  // namespace platform::testing
