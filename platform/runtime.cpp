/*
 * Carries failures from the place they arise to the user and the exit status. raise_runtime_error
 * throws with a source position, runtime_error_of converts any other caught exception without one,
 * and report_runtime_error shows the result in a box. Whether a position is present decides what
 * that box offers.
 */
#include "platform/runtime.h"

#include <filesystem>
#include <new>

#include "platform/boxes.h"

namespace platform {

RuntimeError::RuntimeError(int code, std::string module, std::optional<SourcePosition> position, std::string message)
    : code_(code), module_(std::move(module)), position_(std::move(position)), message_(std::move(message)) {}

std::string runtime_error_message(int code) {
  switch (code) {
    case err_unexpected_exception:
      return "Unexpected exception";
    case err_out_of_memory:
      return "Out of memory";
    case err_integer_overflow:
      return "Integer overflow";
    case err_dialog_resource_missing:
      return "Dialog resource not found";
    case err_menu_resource_missing:
      return "Menu resource not found";
    default:
      return "Run-time error " + std::to_string(code);
  }
}

namespace {

std::string module_of(std::source_location where) { return std::filesystem::path(where.file_name()).stem().string(); }

}  // namespace

RuntimeError runtime_error_of(const std::exception& exception, std::source_location caught_at) {
  // An error that is already a RuntimeError is copied unchanged, keeping its code and position;
  // this test comes first because the last return would accept it too.
  if (const auto* error = dynamic_cast<const RuntimeError*>(&exception)) return *error;
  if (dynamic_cast<const std::bad_alloc*>(&exception) != nullptr)
    return RuntimeError(err_out_of_memory, module_of(caught_at), std::nullopt, runtime_error_message(err_out_of_memory));
  // The module here is the one that caught the exception, not the one that threw it, which is why
  // no position is given.
  return RuntimeError(err_unexpected_exception, module_of(caught_at), std::nullopt,
                      runtime_error_message(err_unexpected_exception) + ": " + exception.what());
}

void raise_runtime_error(int code, std::source_location where) {
  // A path ending in "grid.cpp" gives the module "grid" and the position file "grid.cpp".
  const std::filesystem::path file(where.file_name());
  throw RuntimeError(code, file.stem().string(), SourcePosition{file.filename().string(), where.line()},
                     runtime_error_message(code));
}

std::string runtime_error_report(const RuntimeError& error) {
  std::string report = "Error " + std::to_string(error.code()) + "\n";
  report += "Module: " + error.module() + "\n";
  if (error.position()) report += "Position: " + error.position()->file + ":" + std::to_string(error.position()->line) + "\n";
  report += error.message();
  return report;
}

void report_runtime_error(const RuntimeError& error) {
  box_host().beep();
  BoxRecord box;
  box.kind = BoxKind::ProgramError;
  box.caption = "Program Error";
  box.text = runtime_error_report(error);
  if (error.position()) {
    box.text += "\n\nRegister On Clipboard?";
    box.buttons = {"Yes", "No"};
    // Buttons count from 0, so the default is "No" and the text is copied only on an explicit
    // "Yes".
    box.default_button = 1;
  } else {
    box.buttons = {"OK"};
  }
  const BoxReply reply = box_host().show(box);
  // The report is built afresh so that the copy lacks the question added to the box text.
  if (error.position() && reply.button == 0) box_host().copy_to_clipboard(runtime_error_report(error));
}

// Fits a code into one byte without ever giving 0, which would read as success: 7 stays 7, 300
// becomes 44, and 256, whose low byte is 0, becomes 255.
int exit_status_for(int code) {
  if (code >= 1 && code <= 255) return code;
  const int low = code & 0xFF;
  return low == 0 ? 255 : low;
}

std::int32_t add_checked(std::int32_t a, std::int32_t b, std::source_location where) {
  std::int32_t sum = 0;
  // The builtin reports overflow instead of leaving it undefined as plain signed addition would;
  // 2147483647 + 1 raises, and the wrapped sum is never returned.
  if (__builtin_add_overflow(a, b, &sum)) raise_runtime_error(err_integer_overflow, where);
  return sum;
}

// Writes the items quoted and comma-separated in brackets: the two items a"b and an empty one give
// ["a\"b",""], and an empty list gives [].
Text write_text_list(const std::vector<Text>& items) {
  Text out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    for (const char c : items[i]) {
      switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        // The backslash is escaped as well, so a literal backslash followed by n stays distinct
        // from a line feed.
        case '\\': out += "\\\\"; break;
        default: out += c;
      }
    }
    out += '"';
  }
  out += ']';
  return out;
}

}  // namespace platform
