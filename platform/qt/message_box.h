// The boxes that show a text with an icon and a row of buttons: the note
// box, the error box and the "Program Error" box.
#pragma once

#include <QMessageBox>
#include <vector>

#include "platform/boxes.h"

class QPushButton;

namespace platform::qt {

// The record's text and buttons (in order, the default one as given; "OK"
// when it names none) beside `icon`. Esc and the close box choose the last
// button.
class MessageBox : public QMessageBox {
 public:
  MessageBox(const BoxRecord& box, QWidget* owner, QMessageBox::Icon icon);

  // The index of the button chosen; the last one until a button is pressed.
  BoxReply reply() const;

 private:
  std::vector<QPushButton*> buttons_;
};

}  // namespace platform::qt
