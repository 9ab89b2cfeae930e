// The one road from the window system to the program's handlers.
#pragma once

#include <optional>

#include <Qt>

#include "platform/gui.h"

namespace platform::qt {

// Calls the handler of `window` with `event`; whether the handler took it.
// A run-time error raised in the handler ends that call: it is reported
// ("Program Error" box) and the event counts as handled, so no default
// processing follows. A window without a handler declines everything.
bool send_event(Window window, const Event& event);

// Delivers the command `id` to `target` once control is back in the event
// loop, the way a toolbar button posts its command to its parent.
void post_command(Window target, int id, int state);

// Delivers a command to the task window now, by TaskWindow::command: the
// one road of every command (nothing while a modal box is open,
// document-window entries as default processing).
void deliver_command(Window target, int id, int state);

// KeyState bits of the keys held down now.
int current_key_state();
int key_state_of(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers modifiers_of(int key_state);

}  // namespace platform::qt
