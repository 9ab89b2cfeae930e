/*
 * Builds the three-item menu bar; only the About item's flags depend on the program.
 */
#include "frame/task_menu.h"

namespace frame {

using namespace platform::literals;

platform::MenuResource task_menu(const ProgramParams& params) {
  const unsigned about_option =
      params.about_item_right_justified ? plain_item_option | platform::mf_RightJustify : plain_item_option;
  // mf_End marks the last item, so it must move if one is appended.
  return platform::MenuResource{{
      {plain_item_option, id_consultation, "Консультация"_t},
      {about_option, id_about, "О программе"_t},
      {plain_item_option | platform::mf_End, id_exit, "Выход"_t},
  }};
}

}  // namespace frame
