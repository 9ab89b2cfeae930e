/*
 * Sets two GUI attributes, then enters the GUI with the window flags, event handler, menu, name
 * and title.
 */
#include "frame/frame.h"

namespace frame {

void main_goal(const ProgramParams& params) {
  platform::gui_SetAttrVal(platform::attr_win_mdi, 1);
  platform::gui_SetAttrVal(platform::attr_win_3dcontrols, 1);
  platform::gui_Init({platform::wsf_SizeBorder, platform::wsf_TitleBar, platform::wsf_SysMenu, platform::wsf_Maximize,
                      platform::wsf_Minimize, platform::wsf_ClipSiblings},
                     [&params](platform::Window window, const platform::Event& event) {
                       // Adds params to the two arguments the library supplies. It is captured by
                       // reference, so it must outlive the handler.
                       return task_win_eh(params, window, event);
                     },
                     platform::res_menu(idr_task_menu), params.application_name, params.title);
}

}  // namespace frame
