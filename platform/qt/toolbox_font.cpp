#include "platform/qt/toolbox_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <optional>

#include "platform/toolbox.h"

namespace platform::qt {
namespace {

QFont system_font(int points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSize(points);
  font.setBold(false);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

// The family's name when it is installed; fontconfig would quietly put
// another face in its place, which is not the font that was asked for.
std::optional<QString> installed_family(int family) {
  QString name;
  switch (family) {
    case ff_System: return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    case ff_Courier: name = QStringLiteral("Courier New"); break;
    case ff_Times: name = QStringLiteral("Times New Roman"); break;
    case ff_Helvetica: name = QStringLiteral("Arial"); break;
    default: return std::nullopt;
  }
  if (!QFontDatabase::families().contains(name, Qt::CaseInsensitive)) return std::nullopt;
  return name;
}

}  // namespace

QFont toolbox_fallback_font() { return system_font(10); }

QFont toolbox_font(int family, int style, int points) {
  const std::optional<QString> name = installed_family(family);
  if (!name || points <= 0) return toolbox_fallback_font();
  QFont font = system_font(points);
  font.setFamily(*name);
  // One style at a time: any code but these three is plain.
  font.setBold(style == fs_Bold);
  font.setItalic(style == fs_Italic);
  font.setUnderline(style == fs_UnderLine);
  return font;
}

}  // namespace platform::qt
