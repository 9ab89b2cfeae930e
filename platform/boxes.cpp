#include "platform/boxes.h"

namespace platform {
namespace {

// Without a screen the boxes cannot be shown: this host answers every box
// as its close box would and remembers nothing.
class ClosedBoxHost : public BoxHost {
 public:
  BoxReply show(const BoxRecord& box) override {
    BoxReply reply;
    reply.button = box.buttons.empty() ? 0 : static_cast<int>(box.buttons.size()) - 1;
    return reply;
  }
};

BoxHost*& current_host() {
  static BoxHost* host = nullptr;
  return host;
}

BoxHost*& default_host_slot() {
  static BoxHost* host = nullptr;
  return host;
}

}  // namespace

// The screen side of the platform installs the real boxes here at start.
void set_default_box_host(BoxHost* host) { default_host_slot() = host; }

BoxHost* set_box_host(BoxHost* host) {
  BoxHost* previous = current_host();
  current_host() = host;
  return previous;
}

BoxHost& box_host() {
  if (current_host() != nullptr) return *current_host();
  if (default_host_slot() != nullptr) return *default_host_slot();
  static ClosedBoxHost closed;
  return closed;
}

void dlg_Note(TextView caption, TextView text) {
  BoxRecord box;
  box.kind = BoxKind::Note;
  box.caption = Text(caption);
  box.text = Text(text);
  box.buttons = {"OK"};
  box_host().show(box);
}

void dlg_Error(TextView text) {
  BoxRecord box;
  box.kind = BoxKind::Error;
  box.caption = "Error";
  box.text = Text(text);
  box.buttons = {"OK"};
  box_host().show(box);
}

int dlg_Ask(TextView caption, TextView text, const std::vector<Text>& buttons) {
  BoxRecord box;
  box.kind = BoxKind::Ask;
  box.caption = Text(caption);
  box.text = Text(text);
  box.buttons = buttons;
  box.default_button = 0;
  box_host().beep();  // the question beep as the box opens
  const BoxReply reply = box_host().show(box);
  return reply.button;
}

std::optional<Text> dlg_GetStr(TextView caption, TextView prompt, TextView default_text) {
  BoxRecord box;
  box.kind = BoxKind::GetStr;
  box.caption = Text(caption);
  box.text = Text(prompt);
  box.buttons = {"OK", "Cancel"};
  box.default_button = 0;
  box.default_text = Text(default_text);
  BoxReply reply = box_host().show(box);
  if (!reply.input) return std::nullopt;
  if (reply.input->size() > input_box_limit) reply.input->resize(input_box_limit);
  return reply.input;
}

}  // namespace platform
