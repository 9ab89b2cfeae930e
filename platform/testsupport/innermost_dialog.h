// The innermost resource dialog of the running program, for the screen tests
// that look inside it.
#pragma once

namespace platform::qt {
class ResDialog;
}

namespace platform::testing {

// The open resource dialog that is owned, directly or through other dialogs,
// by every other open one: the one a new box would belong to. nullptr: none.
qt::ResDialog* innermost_dialog();

}  // namespace platform::testing
