#include "kundar/consultation.h"

#include "frame/consultation_boxes.h"
#include "kundar/answer_memory.h"
#include "kundar/breed_search.h"

namespace kundar {

bool do_consulting() {
  if (const auto breed = dog_is())
    frame::show_breed(breed->text());
  else
    frame::show_no_breed();
  // Only once the verdict box is closed, so the next consultation starts afresh.
  answer_memory().clear();
  return true;
}

}  // namespace kundar
