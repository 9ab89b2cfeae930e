// Toolbars docked along an edge of a main window: push buttons, gaps and
// text fields; the help line is a toolbar with one tb_context field.
#include <QLayout>
#include <QMainWindow>
#include <QToolBar>

#include "platform/qt/context_field.h"
#include "platform/qt/toolbar_button.h"
#include "platform/qt/window_registry.h"
#include "platform/toolbox.h"

namespace platform {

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
