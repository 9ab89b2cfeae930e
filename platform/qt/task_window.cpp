#include "platform/qt/task_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include "platform/qt/dib_image.h"
#include "platform/qt/event_dispatch.h"
#include "platform/qt/menu_bar_layout.h"
#include "platform/qt/modal.h"
#include "platform/qt/task_menu_bar.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/window_menu.h"
#include "platform/qt/window_registry.h"

namespace platform::qt {
namespace {

QPointer<TaskWindow>& current() {
  static QPointer<TaskWindow> window;
  return window;
}

bool has_flag(const std::vector<int>& flags, int flag) {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

Qt::WindowFlags window_flags_of(const std::vector<int>& flags) {
  Qt::WindowFlags qt_flags = Qt::Window | Qt::CustomizeWindowHint;
  if (has_flag(flags, wsf_TitleBar)) qt_flags |= Qt::WindowTitleHint;
  if (has_flag(flags, wsf_SysMenu)) qt_flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (has_flag(flags, wsf_Maximize)) qt_flags |= Qt::WindowMaximizeButtonHint;
  if (has_flag(flags, wsf_Minimize)) qt_flags |= Qt::WindowMinimizeButtonHint;
  // Clip siblings has no meaning for Qt widgets, which never paint over each other.
  return qt_flags;
}

}  // namespace

TaskWindow* current_task_window() {
  TaskWindow* window = current().data();
  return window != nullptr && !window->destroyed() ? window : nullptr;
}

TaskWindow::TaskWindow(const std::vector<int>& flags, EventHandler handler, const MenuResource& menu, bool mdi,
                       const QString& title)
    : QMainWindow(nullptr, window_flags_of(flags)), fixed_size_(!has_flag(flags, wsf_SizeBorder)) {
  current() = this;
  setWindowTitle(title);
  setWindowIcon(application_icon());
  // Outside MDI mode the client area is still an MDI area, only without the
  // "&Window" menu: the toolbox's message window needs somewhere to live.
  mdi_area_ = new QMdiArea(this);
  setCentralWidget(mdi_area_);
  build_menu_bar(menu, mdi);
  // Bars are clipped when the window gets narrow, as on the window system;
  // they do not stop the user from making it small.
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  // "Placed and sized by the system": a comfortable share of the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    resize(available.width() * 3 / 4, available.height() * 3 / 4);
  }
  handle_ = register_window(this, std::move(handler));
}

void TaskWindow::build_menu_bar(const MenuResource& menu, bool mdi) {
  const MenuBarLayout layout = lay_out_menu_bar(menu, mdi);
  if (mdi) window_menu_ = new WindowMenu(mdi_area_, this);
  auto* bar = new TaskMenuBar(this);
  setMenuBar(bar);
  // F10 is the menu bar's key on the window system; Qt leaves it to us.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, bar, [this, bar] {
    if (!modal_open() && !destroyed_) bar->toggle_keyboard_mode();
  });
  for (std::size_t i = 0; i <= layout.items.size(); ++i) {
    if (layout.window_menu_at == i) {
      bar->addMenu(window_menu_);
      connect(window_menu_, &WindowMenu::chosen, this, [this](int id) { command(id, current_key_state()); });
    }
    if (i == layout.items.size()) break;
    const MenuItemResource& item = layout.items[i];
    QAction* action = bar->addAction(to_qstring(item.text));
    const int id = static_cast<int>(item.id);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { command(id, current_key_state()); });
  }
}

void TaskWindow::create_and_show() {
  send_event(handle_, e_create{});
  if (destroyed_) return;
  sizing_ = true;
  lay_out_now();
  send_size();
  if (destroyed_) return;
  if (fixed_size_) setFixedSize(size());
  show();
  // Without a window manager nobody else hands the new window the keyboard.
  activateWindow();
}

void TaskWindow::command(int id, int state) {
  // Every command comes this way, so this is where they are shut while a box
  // or dialog is open: the task window is disabled then.
  if (destroyed_ || modal_open()) return;
  // The library carries out its own "&Window" commands; they never reach the handler.
  if (window_menu_ != nullptr && window_menu_->carry_out(id)) return;
  // A command chosen from the keyboard gives the keyboard back first, so the
  // bar shows no highlight while the command's box or dialog is open.
  if (auto* bar = qobject_cast<TaskMenuBar*>(menuWidget())) bar->leave_keyboard_mode();
  if (send_event(handle_, e_menu{id, state}) || destroyed_) return;
  if (id >= cmd_window_first_document && window_menu_ != nullptr) {
    if (QMdiSubWindow* document = window_menu_->document_of(id)) {
      if (document->isMinimized()) document->showNormal();
      mdi_area_->setActiveSubWindow(document);
    }
  }
}

void TaskWindow::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  send_event(handle_, e_destroy{});
  unregister_window(handle_);
  hide();
  emit gone();
}

QRect TaskWindow::client_rect() {
  lay_out_now();
  const QWidget* bar = menuWidget();
  const int top = bar != nullptr && !bar->isHidden() ? bar->geometry().bottom() + 1 : 0;
  return QRect(0, top, width(), height() - top);
}

QRect TaskWindow::mdi_rect() {
  lay_out_now();
  const QRect contents = mdi_area_->contentsRect();
  return QRect(mdi_area_->mapTo(this, contents.topLeft()), contents.size());
}

void TaskWindow::lay_out_now() {
  if (QLayout* main_layout = layout()) main_layout->activate();
}

void TaskWindow::send_size() {
  if (!sizing_ || destroyed_) return;
  if (isMinimized()) {
    send_event(handle_, e_size{0, 0});
    return;
  }
  const QRect client = client_rect();
  send_event(handle_, e_size{client.width(), client.height()});
}

void TaskWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  // A disabled window takes no close request from the user.
  if (destroyed_ || modal_open()) return;
  if (send_event(handle_, e_closerequest{}) || destroyed_) return;
  mdi_area_->closeAllSubWindows();
  if (!mdi_area_->subWindowList().isEmpty()) {
    for (QMdiSubWindow* document : mdi_area_->subWindowList())
      if (!document->isHidden()) return;  // a document window refused to close
  }
  destroy();
}

void TaskWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isVisible()) send_size();
}

void TaskWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool was_minimised = change->oldState() & Qt::WindowMinimized;
  if (isMinimized() != was_minimised) send_size();
}

}  // namespace platform::qt
