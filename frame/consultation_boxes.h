// The boxes in which both programs' consultations talk to the user: the
// yes/no question and the two verdicts.
#pragma once

#include <cstdint>
#include <source_location>

#include "platform/text.h"

namespace frame {

using namespace platform::literals;

// Caption of the boxes that ask the user during a consultation.
inline constexpr platform::TextView consultation_caption = "Консультация"_t;

// The answer code of a question: the index of the pressed button plus one,
// so 1 for "Да" and 2 for "Нет". An index past the largest code raises
// run-time error 1031 (integer overflow), reported at `where`.
std::int32_t answer_code(int pressed_button, std::source_location where = std::source_location::current());

// Shows the question box (caption "Консультация", a question beep, "Да" and
// "Нет", Esc and the close box giving "Нет") and gives the answer code.
std::int32_t ask_yes_no(platform::TextView question, std::source_location where = std::source_location::current());

// The verdict boxes: the recommended breed in a note box, or the error box
// that the knowledge base holds nothing on the request.
void show_breed(platform::TextView breed);
void show_no_breed();

}  // namespace frame
