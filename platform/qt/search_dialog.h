// The message window's small question for a text to search for.
#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace platform::qt {

class SearchDialog : public QDialog {
  Q_OBJECT
 public:
  SearchDialog(const QString& previous, QWidget* parent);
  // The text to search for; nothing on Cancel.
  static std::optional<QString> ask(const QString& previous, QWidget* parent);

 private:
  QLineEdit* field_;
};

}  // namespace platform::qt
