// Runs whole consultations through a scripted box host.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "expected_boxes.h"
#include "torvik/consultation.h"
#include "torvik/fact_db.h"
#include "platform/testsupport/scripted_box_host.h"

namespace torvik_test {

using Answer = platform::ScriptedBoxHost::Answer;

class Consultation : public testing::Test {
 protected:
  void SetUp() override { torvik::fact_db().erase(); }
  void TearDown() override {
    EXPECT_EQ(host.unanswered(), 0) << "a box found no scripted answer";
    torvik::fact_db().erase();
  }

  // The consultation command with the request typed (nothing: Cancel) and
  // the question boxes answered in order by button index.
  bool consult(std::optional<Text> request, std::initializer_list<int> buttons = {}) {
    host.script(request ? platform::ScriptedBoxHost::type(*request) : platform::ScriptedBoxHost::cancel());
    for (const int b : buttons) host.script(platform::ScriptedBoxHost::press(b));
    return torvik::consultation_action();
  }

  platform::ScriptedBoxHost host;
  platform::BoxHostGuard guard{host};
};

}  // namespace torvik_test
