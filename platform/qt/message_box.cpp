#include "platform/qt/message_box.h"

#include <QPointer>
#include <QPushButton>
#include <vector>

#include "platform/qt/box_caption.h"
#include "platform/qt/box_names.h"
#include "platform/qt/modal.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {

int run_message_box(const BoxRecord& box, QMessageBox::Icon icon, const char* object_name, QWidget* owner) {
  QPointer<QMessageBox> dialog = new QMessageBox(owner);
  dialog->setObjectName(QLatin1String(object_name));
  dialog->setIcon(icon);
  dialog->setWindowTitle(to_qstring(box.caption));
  dialog->setAccessibleName(to_qstring(box.caption));
  dialog->setTextFormat(Qt::PlainText);
  dialog->setText(to_qstring(box.text));

  // Every button takes the action role: the button box keeps action buttons
  // in the order they were added on every platform layout, so the labels
  // stand in the order the caller gave them.
  std::vector<QPushButton*> buttons;
  for (const Text& label : box.buttons) {
    QPushButton* button = dialog->addButton(to_qstring(label), QMessageBox::ActionRole);
    button->setObjectName(box_button_name(static_cast<int>(buttons.size())));
    buttons.push_back(button);
  }
  if (buttons.empty()) {
    QPushButton* ok = dialog->addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
    ok->setObjectName(box_button_name(0));
    buttons.push_back(ok);
  }
  const auto last = static_cast<int>(buttons.size()) - 1;
  const int default_index = box.default_button >= 0 && box.default_button <= last ? box.default_button : 0;
  dialog->setDefaultButton(buttons[static_cast<std::size_t>(default_index)]);
  dialog->setEscapeButton(buttons.back());

  widen_for_caption(*dialog);
  run_modal(*dialog);

  // The owner may have been destroyed while the box was open: that counts
  // as the close box.
  if (dialog.isNull()) return last;
  int chosen = last;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (dialog->clickedButton() == buttons[i]) chosen = static_cast<int>(i);
  delete dialog.data();
  return chosen;
}

}  // namespace platform::qt
