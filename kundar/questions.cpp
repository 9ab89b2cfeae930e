/*
 * Settles a condition from a remembered yes or no, and otherwise shows a two-button box and passes
 * the answer on to be remembered.
 */
#include "kundar/questions.h"

#include <vector>

#include "kundar/answer_memory.h"
#include "platform/boxes.h"

namespace kundar {

using namespace platform::literals;
using platform::Symbol;
using platform::Text;

bool positive(Symbol subject, Symbol attribute) {
  if (xpositive(subject, attribute)) return true;
  if (negative(subject, attribute)) return false;
  return ask(subject, attribute);
}

bool ask(Symbol subject, Symbol attribute) {
  const Text question = Text("Вопрос : "_t) + subject.text() + ' ' + attribute.text() + '?';
  static const std::vector<Text> yes_no = {"Да"_t, "Нет"_t};
  const int button = platform::dlg_Ask("Консультация"_t, question, yes_no);
  // Buttons count from 0, answer codes from 1: "Да" is button 0 and code 1, "Нет" button 1 and
  // code 2.
  const int answer_code = button + 1;
  return remember(subject, attribute, answer_code);
}

}  // namespace kundar
