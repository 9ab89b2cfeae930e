/*
 * Shows each box record as a modal dialog by picking the widget class for its kind and leaving
 * ownership, the loop and cleanup to run_box(), which returns the reply.
 */
#include "platform/qt/qt_box_host.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/box_names.h"
#include "platform/qt/input_box.h"
#include "platform/qt/message_box.h"
#include "platform/qt/question_box.h"
#include "platform/qt/run_box.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {

BoxReply QtBoxHost::show(const BoxRecord& box) {
  switch (box.kind) {
    case BoxKind::Note: return run_box<MessageBox>(box, note_box_name, QMessageBox::Information);
    case BoxKind::Error: return run_box<MessageBox>(box, error_box_name, QMessageBox::Critical);
    case BoxKind::ProgramError: return run_box<MessageBox>(box, program_error_box_name, QMessageBox::Critical);
    case BoxKind::Ask: return run_box<QuestionBox>(box, question_box_name);
    case BoxKind::GetStr: return run_box<InputBox>(box, input_box_name);
  }
  // A kind outside the five cases shows nothing and gives a value-initialised reply.
  return {};
}

void QtBoxHost::beep() { QApplication::beep(); }

void QtBoxHost::copy_to_clipboard(const Text& text) { QGuiApplication::clipboard()->setText(to_qstring(text)); }

void install_qt_box_host() {
  // The address handed over must stay valid after this function returns, hence static.
  static QtBoxHost host;
  set_default_box_host(&host);
}

}  // namespace platform::qt
