// The task window: the program's main window, an MDI frame with the menu
// bar from the menu resource.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QRect>

#include "platform/gui.h"
#include "platform/resources.h"

class QMdiArea;

namespace platform::qt {

class WindowMenu;

class TaskWindow : public QMainWindow {
  Q_OBJECT
 public:
  TaskWindow(const std::vector<int>& flags, EventHandler handler, const MenuResource& menu, bool mdi,
             const QString& title);

  Window handle() const { return handle_; }
  QMdiArea* mdi_area() const { return mdi_area_; }
  WindowMenu* window_menu() const { return window_menu_; }  // nullptr outside MDI mode

  // Sends e_create and the first e_size, then shows the window.
  void create_and_show();

  // A command arrives from the menu bar, the "&Window" menu or a toolbar:
  // the library's own "&Window" commands are carried out here, every other
  // one goes to the handler as e_menu(id, state); nothing while a modal box
  // or dialog is open.
  void command(int id, int state);

  // Sends e_destroy, closes the window and its children at once and asks
  // the event loop to end. The widget itself is deleted by gui_Init.
  void destroy();
  bool destroyed() const { return destroyed_; }

  // The client area (below the menu bar) in this widget's coordinates.
  QRect client_rect();
  // The MDI client area, in this widget's coordinates.
  QRect mdi_rect();
  // Lays out the bars and the MDI area for the current size now.
  void lay_out_now();

 signals:
  void gone();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The bars belong to the program for its whole run: no popup to hide them.
  QMenu* createPopupMenu() override { return nullptr; }

 private:
  void build_menu_bar(const MenuResource& menu, bool mdi);
  void send_size();

  Window handle_;
  QMdiArea* mdi_area_ = nullptr;
  WindowMenu* window_menu_ = nullptr;
  bool sizing_ = false;     // e_size goes out only after e_create
  bool destroyed_ = false;
  bool fixed_size_ = false;
};

// The task window of the running program, nullptr when none (or destroyed).
TaskWindow* current_task_window();

}  // namespace platform::qt
