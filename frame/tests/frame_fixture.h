// Runs the test program on the real GUI (offscreen): a test queues its steps
// with at_start(), then calls run().
#pragma once

#include <gtest/gtest.h>

#include "frame/tests/test_program.h"
#include "platform/boxes.h"
#include "platform/testsupport/hang_guard.h"
#include "platform/testsupport/scripted_box_host.h"
#include "platform/testsupport/testing.h"

namespace frame::test {

namespace gui = platform::testing;

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    actions() = ActionLog{};
    use_window_menu_at_end();
  }

  // Runs the program through the queued steps; a program that the steps
  // left running is closed by its close box, one that hangs is ended and
  // fails the test. The exit status.
  int run() {
    gui::at_start([] {
      if (gui::task_window_exists()) gui::close_task_window();
    });
    const gui::HangGuard guard("the test program was still running after 20 s");
    return run_test_program();
  }

  // Any box that the frame opened would land here instead of on the screen.
  platform::ScriptedBoxHost boxes;

 private:
  platform::BoxHostGuard box_guard_{boxes};
};

}  // namespace frame::test
