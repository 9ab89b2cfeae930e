// A modal dialog built from a dialog template.
#pragma once

#include <QDialog>
#include <QPointer>
#include <map>

#include "platform/gui.h"
#include "platform/resources.h"

class QAbstractButton;
class QPushButton;

namespace platform::qt {

class ResDialog : public QDialog {
  Q_OBJECT
 public:
  ResDialog(QWidget* owner, const DialogResource& resource, EventHandler handler);
  ~ResDialog() override;

  Window handle() const { return handle_; }
  // Runs the dialog: e_create, the focus on the first control that takes
  // it, then the modal loop until the dialog ends.
  void run(long creation_data);
  // Ends the dialog (win_Destroy, or a declined close request).
  void end();

  // The controls with their ids, in template order.
  const std::vector<std::pair<int, QWidget*>>& controls() const { return controls_; }
  QWidget* control(int id) const;
  // The top-left of the owner's client area, in global coordinates.
  QPoint owner_client_origin() const;

  // The keys as the user presses them, and the close box.
  void press_enter();
  void press_escape();
  void request_close();

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void add_control(const DialogControlResource& control, const QRect& pixels);
  void control_clicked(int id, QAbstractButton* button);
  void focus_first_control();

  Window handle_;
  QPointer<QWidget> owner_;
  std::vector<std::pair<int, QWidget*>> controls_;
  std::vector<Window> control_handles_;
  QPushButton* default_button_ = nullptr;
  bool ended_ = false;
};

}  // namespace platform::qt
