/*
 * Records each box first, then picks its reply by kind: a fixed button, the deciding function or
 * the next queued answer. A question takes from the queue when no deciding function is set.
 */
#include "platform/testsupport/scripted_box_host.h"

namespace platform {

void ScriptedBoxHost::script(std::initializer_list<Answer> answers) {
  for (const Answer& a : answers) answers_.push_back(a);
}

BoxReply ScriptedBoxHost::show(const BoxRecord& box) {
  boxes_.push_back(box);
  BoxReply reply;
  switch (box.kind) {
    case BoxKind::Note:
    case BoxKind::Error:
      reply.button = box.default_button;
      return reply;
    case BoxKind::ProgramError:
      reply.button = program_error_button_;
      return reply;
    case BoxKind::Ask:
      if (decide_) {
        reply.button = decide_(box);
        return reply;
      }
      break;
    case BoxKind::GetStr:
      break;
  }
  if (answers_.empty()) {
    // Nothing scripted: close the box as its close box would.
    ++unanswered_;
    // The last button stands for the close box: three buttons give 2, and a box without buttons
    // gives 0.
    reply.button = box.buttons.empty() ? 0 : static_cast<int>(box.buttons.size()) - 1;
    return reply;
  }
  const Answer answer = answers_.front();
  answers_.pop_front();
  reply.button = answer.button;
  reply.input = answer.input;
  return reply;
}

}  // namespace platform
