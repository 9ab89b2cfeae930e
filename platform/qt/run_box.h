// The one way every real box runs: made owned by box_owner(), with the task
// window disabled, run in its own loop, and deleted once its answer is read.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <utility>

#include "platform/boxes.h"
#include "platform/qt/box_caption.h"
#include "platform/qt/modal.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {

// Shows `record` in a `Box`, built as Box(record, owner, extra...), named
// `object_name` for tests and screen readers. A Box is a QDialog whose
// reply() tells how the user closed it; the reply it gives before it runs
// is what Esc and the close box give, and it stands as well when the owner
// is destroyed (and the box with it) while the box is open.
template <class Box, class... Extra>
BoxReply run_box(const BoxRecord& record, const char* object_name, Extra&&... extra) {
  const ModalScope modal;
  // The innermost open box or dialog, else a window of the task window:
  // either way the box blocks the task window and all it owns, so the whole
  // program but the help viewer waits for it (the Program Error box too).
  QPointer<Box> box = new Box(record, box_owner(), std::forward<Extra>(extra)...);
  box->setObjectName(QLatin1String(object_name));
  box->setWindowTitle(to_qstring(record.caption));
  box->setAccessibleName(to_qstring(record.caption));
  const BoxReply if_closed = box->reply();
  widen_for_caption(*box);
  run_modal(*box);
  if (box.isNull()) return if_closed;
  BoxReply reply = box->reply();
  delete box.data();
  return reply;
}

}  // namespace platform::qt
