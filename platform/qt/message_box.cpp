#include "platform/qt/message_box.h"

#include <QPushButton>

#include "platform/qt/box_names.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {

MessageBox::MessageBox(const BoxRecord& box, QWidget* owner, QMessageBox::Icon icon) : QMessageBox(owner) {
  setIcon(icon);
  setTextFormat(Qt::PlainText);
  setText(to_qstring(box.text));

  // Every button takes the action role: the button box keeps action buttons
  // in the order they were added on every platform layout, so the labels
  // stand in the order the caller gave them.
  for (const Text& label : box.buttons) {
    QPushButton* button = addButton(to_qstring(label), QMessageBox::ActionRole);
    button->setObjectName(box_button_name(static_cast<int>(buttons_.size())));
    buttons_.push_back(button);
  }
  if (buttons_.empty()) {
    QPushButton* ok = addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
    ok->setObjectName(box_button_name(0));
    buttons_.push_back(ok);
  }
  const auto last = static_cast<int>(buttons_.size()) - 1;
  const int default_index = box.default_button >= 0 && box.default_button <= last ? box.default_button : 0;
  setDefaultButton(buttons_[static_cast<std::size_t>(default_index)]);
  setEscapeButton(buttons_.back());
}

BoxReply MessageBox::reply() const {
  BoxReply reply;
  reply.button = static_cast<int>(buttons_.size()) - 1;
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (clickedButton() == buttons_[i]) reply.button = static_cast<int>(i);
  return reply;
}

}  // namespace platform::qt
