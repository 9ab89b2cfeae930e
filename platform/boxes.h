// The modal boxes: the one road from a consultation to the user.
//
// Every box goes through one replaceable host: the real boxes on screen by
// default, a scripted host in tests that answers from a script and records
// every box in order.
#pragma once

#include <deque>
#include <functional>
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

// A host for tests: records every box and answers from a script.
class ScriptedBoxHost : public BoxHost {
 public:
  // An answer to a question box (button index) or an input box (text or cancel).
  struct Answer {
    int button = 0;
    std::optional<Text> input;
  };
  static Answer press(int button) { return {button, std::nullopt}; }
  static Answer type(Text text) { return {0, std::move(text)}; }
  static Answer cancel() { return {0, std::nullopt}; }

  // Queues answers for question and input boxes, used in order. Note, error
  // and program-error boxes are acknowledged without using the queue, with
  // the button given by close_button (default: the box's default button).
  void script(std::initializer_list<Answer> answers);
  void script(const Answer& answer) { answers_.push_back(answer); }
  // Decides each question box's answer from the box itself, instead of the queue.
  void answer_questions_with(std::function<int(const BoxRecord&)> decide) { decide_ = std::move(decide); }

  BoxReply show(const BoxRecord& box) override;
  void beep() override { ++beeps_; }
  void copy_to_clipboard(const Text& text) override { clipboard_ = text; }

  const std::vector<BoxRecord>& boxes() const { return boxes_; }
  void clear_boxes() { boxes_.clear(); }
  std::size_t answers_left() const { return answers_.size(); }
  // Boxes that found no scripted answer (a test fault in the script).
  int unanswered() const { return unanswered_; }
  int beeps() const { return beeps_; }
  const Text& clipboard() const { return clipboard_; }
  // Answer to a program-error box (0 = Yes, 1 = No); default: No.
  void program_error_answer(int button) { program_error_button_ = button; }

 private:
  std::deque<Answer> answers_;
  std::function<int(const BoxRecord&)> decide_;
  std::vector<BoxRecord> boxes_;
  int unanswered_ = 0;
  int beeps_ = 0;
  int program_error_button_ = 1;
  Text clipboard_;
};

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
