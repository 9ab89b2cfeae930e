#include "platform/qt/question_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/box_caption.h"
#include "platform/qt/box_names.h"
#include "platform/qt/modal.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {

QuestionBox::QuestionBox(const BoxRecord& box, QWidget* owner) : QDialog(owner) {
  setObjectName(QLatin1String(question_box_name));
  setWindowTitle(to_qstring(box.caption));
  setAccessibleName(to_qstring(box.caption));

  auto* text = new QLabel(to_qstring(box.text), this);
  text->setObjectName(QLatin1String(box_text_name));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  text->setMinimumWidth(240);

  auto* column = new QVBoxLayout;
  const int count = static_cast<int>(box.buttons.size());
  chosen_ = count > 0 ? count - 1 : 0;  // what Esc and the close box give
  for (int i = 0; i < count; ++i) {
    auto* button = new QPushButton(to_qstring(box.buttons[static_cast<std::size_t>(i)]), this);
    button->setObjectName(box_button_name(i));
    connect(button, &QPushButton::clicked, this, [this, i] {
      chosen_ = i;
      accept();
    });
    column->addWidget(button);
    if (i == box.default_button) {
      button->setDefault(true);
      button->setFocus();
    }
  }
  column->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(text, 1);
  layout->addLayout(column);
}

int run_question_box(const BoxRecord& box, QWidget* owner) {
  QPointer<QuestionBox> dialog = new QuestionBox(box, owner);
  const int close_box_answer = dialog->chosen();
  widen_for_caption(*dialog);
  run_modal(*dialog);
  if (dialog.isNull()) return close_box_answer;
  const int chosen = dialog->chosen();
  delete dialog.data();
  return chosen;
}

}  // namespace platform::qt
