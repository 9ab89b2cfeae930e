// The run-time system: run-time errors, checked arithmetic, the term writer.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/text.h"

namespace platform {

// Run-time error numbers raised by the platform.
enum RuntimeErrorCode : int {
  err_unexpected_exception = 1000,
  err_out_of_memory = 1001,
  err_integer_overflow = 1031,
  err_dialog_resource_missing = 6050,
  err_menu_resource_missing = 6053,
};

struct SourcePosition {
  std::string file;
  unsigned line = 0;
};

// A run-time error: ends the current event handler (or the program, outside
// every handler) and is reported in the "Program Error" box.
class RuntimeError : public std::exception {
 public:
  RuntimeError(int code, std::string module, std::optional<SourcePosition> position, std::string message);
  int code() const { return code_; }
  const std::string& module() const { return module_; }
  const std::optional<SourcePosition>& position() const { return position_; }
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  int code_;
  std::string module_;
  std::optional<SourcePosition> position_;
  std::string message_;
};

// Raises run-time error `code`; the module and position are the caller's.
[[noreturn]] void raise_runtime_error(int code, std::source_location where = std::source_location::current());

// The run-time error that an exception escaping a handler or the start goal
// stands for: a RuntimeError is itself; running out of memory is 1001; any
// other exception is 1000, with its own text after the message. Only the
// module, the place that caught it, is known of where it arose.
RuntimeError runtime_error_of(const std::exception& exception,
                              std::source_location caught_at = std::source_location::current());

// The platform's message for a run-time error number.
std::string runtime_error_message(int code);

// The text of the report box (module, position, message; ASCII only).
std::string runtime_error_report(const RuntimeError& error);

// Reports a run-time error: a beep, then the task-modal "Program Error" box;
// where the position is known it asks "Register On Clipboard?" and Yes copies
// the report to the clipboard.
void report_runtime_error(const RuntimeError& error);

// The Linux exit status for a run-time error number: the number itself when
// it fits in 1..255, else its low byte, and 255 where the low byte would read
// as success.
int exit_status_for(int code);

// 32-bit signed addition that raises run-time error 1031 on overflow.
std::int32_t add_checked(std::int32_t a, std::int32_t b, std::source_location where = std::source_location::current());

// Writes a list of texts as a term: ["a","b"], with \n, \r, \" and \\ escaped.
Text write_text_list(const std::vector<Text>& items);

}  // namespace platform
