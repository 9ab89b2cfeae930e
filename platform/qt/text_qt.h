// The screen's side of texts: 1251 bytes to Unicode and back.
#pragma once

#include <QString>

#include "platform/text.h"

namespace platform::qt {

// Every 1251 byte as its character (the unassigned 0x98 as U+FFFD).
QString to_qstring(TextView text);

// Every character as its 1251 byte; a character that 1251 lacks becomes "?".
// Counts characters (code points), so a character outside the BMP is one "?".
Text from_qstring(const QString& text);

}  // namespace platform::qt
