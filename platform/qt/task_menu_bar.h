// The task window's menu bar, reachable from the keyboard as on the window
// system: F10 or a lone Alt enters it with its first item highlighted, Left
// and Right move the highlight, Down or Enter opens a popup, Enter runs a
// command, Esc leaves. The highlight is drawn in every Qt style.
#pragma once

#include <QMenuBar>
#include <QPointer>

namespace platform::qt {

class TaskMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  explicit TaskMenuBar(QWidget* parent);

  // F10: enters the bar from the keyboard, or leaves it when already there.
  void toggle_keyboard_mode();
  // Whether the user is in the bar from the keyboard (it has the focus).
  bool in_keyboard_mode() const;
  // Gives the keyboard back to where it was before the bar took it, and
  // drops the highlight: a chosen command does not stay marked while it runs.
  void leave_keyboard_mode();
  // The item drawn highlighted now, nullptr when none.
  QAction* highlighted_action() const;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<QWidget> focus_before_;  // where the keyboard was when the bar took it
};

}  // namespace platform::qt
