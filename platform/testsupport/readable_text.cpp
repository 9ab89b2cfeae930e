/*
 * Turns 1251 texts into UTF-8 and prints boxes and symbols with them, so that a failed comparison
 * can be read. Both printers pass their texts through the same conversion.
 */
#include "platform/testsupport/readable_text.h"

#include <cstdio>

namespace platform::testing {

std::string utf8(TextView text) {
  std::string out;
  for (const char c : text) {
    const char32_t cp = platform::cp1251::to_unicode(static_cast<unsigned char>(c));
    // Control characters take this way too, so a line feed prints as <0x0A> and cannot break the
    // message's line.
    if (cp == 0 || cp < 0x20) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<0x%02X>", platform::code_of(c));
      out += hex;
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      // Two bytes: U+0416 gives 0xD0 0x96. The three-byte branch turns U+2116 into 0xE2 0x84 0x96.
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace platform::testing

namespace platform {

void PrintTo(const BoxRecord& box, std::ostream* os) {
  // Indexed by the value of box.kind, so the order must follow BoxKind.
  static const char* const kinds[] = {"Note", "Error", "Ask", "GetStr", "ProgramError"};
  *os << kinds[static_cast<int>(box.kind)] << " [" << testing::utf8(box.caption) << "] \""
      << testing::utf8(box.text) << "\" buttons(";
  for (const Text& b : box.buttons) *os << testing::utf8(b) << ";";
  *os << ") default " << box.default_button;
  if (!box.default_text.empty()) *os << " prefilled \"" << testing::utf8(box.default_text) << "\"";
}

void PrintTo(const Symbol& symbol, std::ostream* os) { *os << "'" << testing::utf8(symbol.text()) << "'"; }

}  // namespace platform
