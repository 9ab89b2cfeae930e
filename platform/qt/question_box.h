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
  int chosen() const { return chosen_; }

 private:
  int chosen_ = 0;
};

// Runs a question box modally; returns the index of the button chosen.
int run_question_box(const BoxRecord& box, QWidget* owner);

}  // namespace platform::qt
