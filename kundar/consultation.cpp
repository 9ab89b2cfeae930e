#include "kundar/consultation.h"

#include "kundar/answer_memory.h"
#include "kundar/breed_search.h"
#include "platform/boxes.h"

namespace kundar {

using namespace platform::literals;
using platform::Text;

bool do_consulting() {
  if (const auto breed = dog_is())
    platform::dlg_Note("Экспертное заключение : "_t, Text("Рекомендуемая порода : "_t) + breed->text() + '.');
  else
    platform::dlg_Error("Информация об интересующей Вас породе отсутствует в БЗ."_t);
  // Only once the verdict box is closed, so the next consultation starts afresh.
  answer_memory().clear();
  return true;
}

}  // namespace kundar
