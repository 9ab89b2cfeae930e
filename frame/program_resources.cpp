/*
 * Gathers the menu, dialog, bitmaps, icon and cursor into one table, each under the identifier by
 * which the frame refers to it.
 */
#include "frame/about_dialog_template.h"
#include "frame/application_icon.h"
#include "frame/drag_cursor.h"
#include "frame/frame.h"
#include "frame/task_menu.h"
#include "frame/toolbar_pictures.h"

namespace frame {

platform::ResourceTable program_resources(const ProgramParams& params) {
  platform::ResourceTable table;
  table.add_menu(idr_task_menu, task_menu(params));
  table.add_dialog(idd_about_dialog, about_dialog_template(params));
  add_toolbar_bitmaps(table);
  table.add_icon(idi_task_icon, application_icon_resource());
  table.add_cursor(idc_drag_cursor, drag_cursor_resource());
  // These two name entries by identifier, so they must match the ones added above.
  table.application_icon = idi_task_icon;
  table.drag_cursor = idc_drag_cursor;
  return table;
}

}  // namespace frame
