// The boxes that show a text with an icon and a row of buttons: the note
// box, the error box and the "Program Error" box.
#pragma once

#include <QMessageBox>

#include "platform/boxes.h"

class QWidget;

namespace platform::qt {

// Runs a message box modally, owned by `owner`, with the record's caption,
// text and buttons (in order, the default one as given). Esc and the close
// box choose the last button. Returns the index of the button chosen.
int run_message_box(const BoxRecord& box, QMessageBox::Icon icon, const char* object_name, QWidget* owner);

}  // namespace platform::qt
