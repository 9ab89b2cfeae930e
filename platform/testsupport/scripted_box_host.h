// The scripted box hosts: record every box and answer from a script, so
// that consultations are tested without a screen.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/boxes.h"
#include "platform/testsupport/readable_text.h"

namespace platform {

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

// A scripted host that also notes, at each beep, how many boxes had been
// shown before it: whether the beep came before its box.
class BeepOrderHost : public ScriptedBoxHost {
 public:
  void beep() override {
    ScriptedBoxHost::beep();
    boxes_before_beep.push_back(boxes().size());
  }
  std::vector<std::size_t> boxes_before_beep;
};

}  // namespace platform
