// The input box: a prompt above a one-line field, "OK" and "Cancel".
#pragma once

#include <QDialog>
#include <QString>
#include <cstddef>
#include <optional>

#include "platform/boxes.h"

class QLineEdit;

namespace platform::qt {

// The first `limit` characters of a text, counted in code points so that a
// character outside the Basic Multilingual Plane counts as one.
QString first_characters(const QString& text, std::size_t limit);

class InputBox : public QDialog {
  Q_OBJECT

 public:
  InputBox(const BoxRecord& box, QWidget* owner);

  // The field's text when OK was pressed; nothing after Cancel, Esc or the close box.
  std::optional<QString> entered() const { return entered_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void keep_within_limit();

  QLineEdit* field_;
  std::optional<QString> entered_;
};

// Runs an input box modally; the field's text on OK, else nothing.
std::optional<QString> run_input_box(const BoxRecord& box, QWidget* owner);

}  // namespace platform::qt
