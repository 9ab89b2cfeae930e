// The one guard against a test that hangs in a modal loop.
#pragma once

#include <memory>
#include <string>

namespace platform::testing {

// While alive, watches the run every `seconds`: whenever a popup menu, a box,
// a dialog or the task window is still open then, the test fails with
// `what`, and the guard closes them all, innermost first, so that the fault
// fails the test rather than hanging it.
class HangGuard {
 public:
  explicit HangGuard(std::string what, int seconds = 20);
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  struct Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace platform::testing
