/*
 * Words the consultation's question and verdicts and passes them to the platform's boxes.
 */
#include "frame/consultation_boxes.h"

#include <vector>

#include "platform/boxes.h"
#include "platform/runtime.h"

namespace frame {

// The caller's `where` is passed on, so an overflow is reported there and not here.
std::int32_t answer_code(int pressed_button, std::source_location where) {
  return platform::add_checked(pressed_button, 1, where);
}

// The order fixes the codes: index 0 gives 1, index 1 gives 2.
std::int32_t ask_yes_no(platform::TextView question, std::source_location where) {
  static const std::vector<platform::Text> yes_no = {"Да"_t, "Нет"_t};
  return answer_code(platform::dlg_Ask(consultation_caption, question, yes_no), where);
}

void show_breed(platform::TextView breed) {
  platform::dlg_Note("Экспертное заключение : "_t, platform::concat("Рекомендуемая порода : "_t, breed, "."));
}

void show_no_breed() { platform::dlg_Error("Информация об интересующей Вас породе отсутствует в БЗ."_t); }

}  // namespace frame
