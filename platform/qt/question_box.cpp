#include "platform/qt/question_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/box_names.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {

QuestionBox::QuestionBox(const BoxRecord& box, QWidget* owner) : QDialog(owner) {
  auto* text = new QLabel(to_qstring(box.text), this);
  text->setObjectName(QLatin1String(box_text_name));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  // A word-wrapped label breaks early by itself: a question that fits on one
  // comfortable line stays on one.
  text->setMinimumWidth(std::clamp(text->fontMetrics().horizontalAdvance(text->text()), 240, 480));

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

}  // namespace platform::qt
