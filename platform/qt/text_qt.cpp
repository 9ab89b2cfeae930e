#include "platform/qt/text_qt.h"

#include <QList>

namespace platform::qt {

QString to_qstring(TextView text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) {
    const char32_t cp = cp1251::to_unicode(static_cast<unsigned char>(c));
    out.append(cp == 0 && c != '\0' ? QChar(0xFFFD) : QChar(static_cast<char16_t>(cp)));
  }
  return out;
}

Text from_qstring(const QString& text) {
  Text out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t cp : text.toUcs4()) {
    const auto byte = cp1251::from_unicode(cp);
    // A zero byte is refused too, so the result never holds a NUL.
    out.push_back(byte && *byte != 0 ? static_cast<char>(*byte) : '?');
  }
  return out;
}

}  // namespace platform::qt
