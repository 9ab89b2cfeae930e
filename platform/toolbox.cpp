// The toolbox's parts that need no screen.
#include "platform/toolbox.h"

namespace platform {

ControlTexts split_control_text(TextView text) {
  const std::size_t semicolon = text.find(';');
  if (semicolon == TextView::npos) return ControlTexts{Text(), Text(text)};
  return ControlTexts{Text(text.substr(0, semicolon)), Text(text.substr(semicolon + 1))};
}

}  // namespace platform
