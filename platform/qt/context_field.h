// A text field of a toolbar; a tb_context field shows the help text of the
// toolbar control under the mouse pointer.
#pragma once

#include <QLabel>
#include <QPointer>

#include "platform/gui.h"
#include "platform/toolbox.h"

class QWindow;

namespace platform::qt {

class ContextField : public QLabel {
  Q_OBJECT
 public:
  ContextField(const tb_text& field, Window parent_window, QWidget* parent);

  int id() const { return id_; }
  bool is_context() const { return context_; }
  Window parent_window() const { return parent_window_; }
  void show_help(const QString& help) { setText(help); }
  void show_initial_text() { setText(initial_text_); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the help text of the control that `under` is or lies in, or the
  // initial text when that is none of the parent window's controls.
  void follow(QWidget* under);
  void follow_pointer_later();

  int id_;
  bool context_;
  Window parent_window_;
  QString initial_text_;
  QPointer<QWindow> watched_;
};

// Every tb_context field of the toolbars of `parent_window`.
std::vector<ContextField*> context_fields_of(Window parent_window);

}  // namespace platform::qt
