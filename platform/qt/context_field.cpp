#include "platform/qt/context_field.h"

#include "platform/qt/text_qt.h"
#include "platform/qt/toolbox_font.h"
#include "platform/qt/window_registry.h"

namespace platform::qt {

ContextField::ContextField(const tb_text& field, Window parent_window, QWidget* parent)
    : QLabel(parent),
      id_(field.id),
      context_(field.style == tb_context),
      parent_window_(parent_window),
      initial_text_(to_qstring(field.initial_text)) {
  setFixedWidth(field.width);
  setFont(toolbox_font(field.font_family, field.font_style, field.font_size));
  const auto colour = static_cast<unsigned long>(field.color);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)));
  setPalette(palette);
  // The name a screen reader reads is the text shown; what the field is goes in the description.
  setAccessibleDescription(QStringLiteral("Help line"));
  show_initial_text();
}

std::vector<ContextField*> context_fields_of(Window parent_window) {
  std::vector<ContextField*> fields;
  QWidget* parent = widget_of(parent_window);
  if (parent == nullptr) return fields;
  for (ContextField* field : parent->findChildren<ContextField*>())
    if (field->is_context() && field->parent_window() == parent_window) fields.push_back(field);
  return fields;
}

}  // namespace platform::qt
