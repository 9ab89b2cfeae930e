/*
 * Asks for one line of text and turns the way the dialog ended into a BoxReply. The constructor
 * ties the field to keep_within_limit, so typed, pasted and default text are all cut to
 * input_box_limit. A click on the first button fills entered_, and reply() tells an answer from a
 * cancel by that alone.
 */
#include "platform/qt/input_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/box_names.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {

QString first_characters(const QString& text, std::size_t limit) {
  std::size_t characters = 0;
  qsizetype i = 0;
  while (i < text.size() && characters < limit) {
    // A surrogate pair advances two units but counts once: with limit 2, a letter, a pair and a
    // letter stop at i = 3, so no pair is split. A lone surrogate counts as one.
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    i += pair ? 2 : 1;
    ++characters;
  }
  return text.left(i);
}

InputBox::InputBox(const BoxRecord& box, QWidget* owner) : QDialog(owner) {
  auto* prompt = new QLabel(to_qstring(box.text), this);
  prompt->setObjectName(QLatin1String(box_text_name));
  prompt->setTextFormat(Qt::PlainText);

  field_ = new QLineEdit(this);
  field_->setObjectName(QLatin1String(box_input_name));
  field_->setAccessibleName(to_qstring(box.text));
  field_->setMinimumWidth(320);
  prompt->setBuddy(field_);
  // QLineEdit's own limit counts UTF-16 units; the box counts characters.
  connect(field_, &QLineEdit::textChanged, this, &InputBox::keep_within_limit);
  // Set after the connection, so that a default text over the limit is cut too.
  field_->setText(to_qstring(box.default_text));

  auto* row = new QHBoxLayout;
  row->addStretch();
  for (std::size_t i = 0; i < box.buttons.size(); ++i) {
    auto* button = new QPushButton(to_qstring(box.buttons[i]), this);
    button->setObjectName(box_button_name(static_cast<int>(i)));
    button->setDefault(static_cast<int>(i) == box.default_button);
    // The first button gives the field's text; the others cancel.
    if (i == 0)
      connect(button, &QPushButton::clicked, this, [this] {
        entered_ = field_->text();
        accept();
      });
    else
      connect(button, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(field_);
  layout->addLayout(row);
}

void InputBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  field_->selectAll();
  field_->setFocus(Qt::OtherFocusReason);
}

void InputBox::keep_within_limit() {
  const QString text = field_->text();
  const QString kept = first_characters(text, input_box_limit);
  if (kept.size() == text.size()) return;
  // Without this, setText below would emit textChanged and enter this slot again.
  const QSignalBlocker blocker(field_);
  // Read before setText, which moves the cursor to the end.
  const int cursor = field_->cursorPosition();
  field_->setText(kept);
  field_->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
}

BoxReply InputBox::reply() const {
  // An empty field confirmed with the first button still holds a value, so it is not a cancel.
  if (!entered_) return BoxReply{1, std::nullopt};
  return BoxReply{0, from_qstring(*entered_)};
}

}  // namespace platform::qt
