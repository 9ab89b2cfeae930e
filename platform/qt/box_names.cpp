/*
 * Builds button names from an index and recognises a box by its window's object name, which must
 * equal one of five constants.
 */
#include "platform/qt/box_names.h"

#include <QWidget>

namespace platform::qt {

QString box_button_name(int index) { return QStringLiteral("box_button_%1").arg(index); }

bool is_box(const QWidget* widget) {
  // A child widget is refused even if it bears a box's name.
  if (widget == nullptr || !widget->isWindow()) return false;
  const QString name = widget->objectName();
  for (const char* box : {note_box_name, error_box_name, question_box_name, input_box_name, program_error_box_name})
    if (name == QLatin1String(box)) return true;
  return false;
}

}  // namespace platform::qt
