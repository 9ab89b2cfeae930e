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

  // The field's text in 1251 when OK was pressed (button 0); button 1 and
  // no text after Cancel, Esc or the close box.
  BoxReply reply() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void keep_within_limit();

  QLineEdit* field_;
  std::optional<QString> entered_;
};

}  // namespace platform::qt
