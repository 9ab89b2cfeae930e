// Object names of the real boxes and their parts, so that tests and
// accessibility tools find them the way a screen reader does.
#pragma once

#include <QString>

class QWidget;

namespace platform::qt {

inline constexpr char note_box_name[] = "note_box";
inline constexpr char error_box_name[] = "error_box";
inline constexpr char question_box_name[] = "question_box";
inline constexpr char input_box_name[] = "input_box";
inline constexpr char program_error_box_name[] = "program_error_box";

// The body text of a box (the prompt of the input box).
inline constexpr char box_text_name[] = "box_text";
// The input box's one-line field.
inline constexpr char box_input_name[] = "box_input";

// The name of a box's button by its index in the box's button list.
QString box_button_name(int index);

// Whether a widget is one of the real boxes.
bool is_box(const QWidget* widget);

}  // namespace platform::qt
