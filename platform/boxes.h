// The modal boxes: the one road from a consultation to the user.
//
// Every box goes through one replaceable host: the real boxes on screen by
// default; tests install their own (platform/testsupport/scripted_box_host.h).
#pragma once

#include <optional>
#include <vector>

#include "platform/text.h"

namespace platform {

enum class BoxKind { Note, Error, Ask, GetStr, ProgramError };

// One box as the user sees it. Texts are 1251 bytes.
struct BoxRecord {
  BoxKind kind = BoxKind::Note;
  Text caption;
  Text text;                  // body text; the prompt of an input box
  std::vector<Text> buttons;  // labels, in order
  int default_button = 0;     // index into buttons
  Text default_text;          // input box: the pre-filled, selected text
  bool operator==(const BoxRecord&) const = default;
};

// How the user closed a box.
struct BoxReply {
  int button = 0;             // index of the button pressed (Esc/close: see each box)
  std::optional<Text> input;  // input box: the text on OK, nothing on Cancel/Esc/close
};

class BoxHost {
 public:
  virtual ~BoxHost() = default;
  // Shows the box modally and returns once it has been closed.
  virtual BoxReply show(const BoxRecord& box) = 0;
  virtual void beep() {}
  virtual void copy_to_clipboard(const Text& /*text*/) {}
};

// Replaces the host; nullptr restores the default one. Returns the previous host.
BoxHost* set_box_host(BoxHost* host);
BoxHost& box_host();
// The host used when none is set: the screen's real boxes, installed at start.
void set_default_box_host(BoxHost* host);

// The longest text that an input box gives back, in characters.
inline constexpr std::size_t input_box_limit = 499;

// Information box: caption, text, information icon, "OK".
void dlg_Note(TextView caption, TextView text);
// Error box: caption "Error", stop icon, text, "OK".
void dlg_Error(TextView text);
// Question box with up to three buttons; a question beep as it opens; the
// first button is the default; Esc and the close box give the last button.
// Returns the 0-based index of the button pressed.
int dlg_Ask(TextView caption, TextView text, const std::vector<Text>& buttons);
// Input box: prompt above a one-line field that holds default_text wholly
// selected; "OK" (default) and "Cancel". OK gives the field's text cut to
// 499 characters; Cancel, Esc and the close box give nothing.
std::optional<Text> dlg_GetStr(TextView caption, TextView prompt, TextView default_text);

// Installs a host for the lifetime of the guard and restores the previous one.
class BoxHostGuard {
 public:
  explicit BoxHostGuard(BoxHost& host) : previous_(set_box_host(&host)) {}
  ~BoxHostGuard() { set_box_host(previous_); }
  BoxHostGuard(const BoxHostGuard&) = delete;
  BoxHostGuard& operator=(const BoxHostGuard&) = delete;

 private:
  BoxHost* previous_;
};

}  // namespace platform
