/*
 * Asks for a search text in a small modal dialog, offering the previous one, and hands back the
 * answer or nothing.
 */
#include "platform/qt/search_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/modal.h"

namespace platform::qt {

SearchDialog::SearchDialog(const QString& previous, QWidget* parent) : QDialog(parent), field_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("Search"));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(QStringLiteral("&Find what:"), this);
  prompt->setBuddy(field_);
  field_->setText(previous);
  // Selected, so that typing replaces the previous text and OK alone searches for it again.
  field_->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(prompt);
  layout->addWidget(field_);
  layout->addWidget(buttons);
}

std::optional<QString> SearchDialog::ask(const QString& previous, QWidget* parent) {
  ModalScope modal;
  SearchDialog dialog(previous, parent);
  // OK on an empty field counts as Cancel, so a returned text is never empty.
  if (run_modal(dialog) != QDialog::Accepted || dialog.field_->text().isEmpty()) return std::nullopt;
  return dialog.field_->text();
}

}  // namespace platform::qt
