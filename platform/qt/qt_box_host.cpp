#include "platform/qt/qt_box_host.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

#include "platform/qt/box_names.h"
#include "platform/qt/input_box.h"
#include "platform/qt/message_box.h"
#include "platform/qt/modal.h"
#include "platform/qt/question_box.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {

BoxReply QtBoxHost::show(const BoxRecord& box) {
  const ModalScope modal;
  // The innermost open box or dialog, else a window of the task window:
  // either way the box blocks the task window and all it owns, so the whole
  // program but the help viewer waits for it (the Program Error box too).
  QWidget* owner = box_owner();
  BoxReply reply;
  switch (box.kind) {
    case BoxKind::Note:
      reply.button = run_message_box(box, QMessageBox::Information, note_box_name, owner);
      break;
    case BoxKind::Error:
      reply.button = run_message_box(box, QMessageBox::Critical, error_box_name, owner);
      break;
    case BoxKind::ProgramError:
      reply.button = run_message_box(box, QMessageBox::Critical, program_error_box_name, owner);
      break;
    case BoxKind::Ask:
      reply.button = run_question_box(box, owner);
      break;
    case BoxKind::GetStr:
      if (const auto entered = run_input_box(box, owner)) {
        reply.button = 0;
        reply.input = from_qstring(*entered);
      } else {
        reply.button = 1;
      }
      break;
  }
  return reply;
}

void QtBoxHost::beep() { QApplication::beep(); }

void QtBoxHost::copy_to_clipboard(const Text& text) { QGuiApplication::clipboard()->setText(to_qstring(text)); }

void install_qt_box_host() {
  static QtBoxHost host;
  set_default_box_host(&host);
}

}  // namespace platform::qt
