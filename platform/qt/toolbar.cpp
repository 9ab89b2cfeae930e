// Toolbars docked along an edge of a main window: push buttons, gaps and
// text fields; the help line is a toolbar with one tb_context field.
#include <QLayout>
#include <QMainWindow>
#include <QToolBar>

#include "platform/qt/context_field.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/toolbar_button.h"
#include "platform/qt/toolbox_font.h"
#include "platform/qt/window_registry.h"
#include "platform/toolbox.h"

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
  setAccessibleName(QStringLiteral("Help line"));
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

namespace platform {

ControlTexts split_control_text(TextView text) {
  const std::size_t semicolon = text.find(';');
  if (semicolon == TextView::npos) return ControlTexts{Text(), Text(text)};
  return ControlTexts{Text(text.substr(0, semicolon)), Text(text.substr(semicolon + 1))};
}

Window TOOLBAR_CREATE(ToolbarStyle style, Window parent, const std::vector<ToolbarControl>& controls) {
  auto* main_window = qt::widget_as<QMainWindow>(parent);
  if (main_window == nullptr) return {};
  const Qt::ToolBarArea area = style == tb_bottom ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
  auto* bar = new QToolBar(main_window);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setAllowedAreas(area);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  bar->setAccessibleName(style == tb_bottom ? QStringLiteral("Help line") : QStringLiteral("Toolbar"));
  for (const ToolbarControl& control : controls) {
    if (const auto* button = std::get_if<tb_ctrl>(&control)) {
      bar->addWidget(new qt::ToolbarButton(*button, parent, bar));
    } else if (std::holds_alternative<separator>(control)) {
      bar->addSeparator();
    } else if (const auto* field = std::get_if<tb_text>(&control)) {
      bar->addWidget(new qt::ContextField(*field, parent, bar));
    }
  }
  main_window->addToolBar(area, bar);
  toolbar_resize(parent);
  return qt::register_window(bar);
}

// Qt lays the bars out by itself; the request is posted so that it happens
// once the handler has returned, as the window system would.
void toolbar_resize(Window parent) {
  auto* main_window = qt::widget_as<QMainWindow>(parent);
  if (main_window == nullptr) return;
  for (QToolBar* bar : main_window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) bar->updateGeometry();
  if (QLayout* layout = main_window->layout()) layout->invalidate();
}

}  // namespace platform
