// The question box: a text to the left of a column of buttons.
#pragma once

#include <QDialog>

#include "platform/boxes.h"

namespace platform::qt {

class QuestionBox : public QDialog {
  Q_OBJECT

 public:
  QuestionBox(const BoxRecord& box, QWidget* owner);

  // The index of the button pressed; the last button after Esc or the close box.
  BoxReply reply() const { return BoxReply{chosen_, std::nullopt}; }

 private:
  int chosen_ = 0;
};

}  // namespace platform::qt
