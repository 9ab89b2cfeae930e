// What kundar's tests share: the eight conditions written out on their own
// (not taken from the rule base), the boxes a consultation is expected to
// close with, and a fixture that answers each question box by its attribute.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <vector>

#include "platform/boxes.h"
#include "platform/testsupport/scripted_box_host.h"
#include "platform/text.h"

namespace kundar_test {

using platform::BoxKind;
using platform::BoxRecord;
using platform::Text;

struct ConditionText {
  Text subject;
  Text attribute;
};

// Short coat, long coat, then the six features in their usual order.
const std::vector<ConditionText>& conditions();
// Indexes into conditions().
enum ConditionIndex : std::size_t { short_coat, long_coat, under_22, over_30, drooping_tail, long_ears, good_temper, over_100_pounds };

// "Вопрос : " subject, blank, attribute, "?".
Text question_text(const ConditionText& condition);
// The condition that a question box asks about, recognised by its full text.
std::optional<std::size_t> condition_asked(const BoxRecord& box);

// The closing boxes of a consultation.
BoxRecord breed_note(const Text& breed);
BoxRecord no_breed_error();

// How many answers the memory holds, of both kinds.
std::size_t remembered();
// The attributes of the remembered "Да" / "Нет" answers, oldest first.
std::vector<Text> remembered_yes();
std::vector<Text> remembered_no();

class ConsultationTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Question boxes are answered "Да" exactly for the attributes given; a
  // question whose text is not one of the eight fails the test.
  void answer_yes_to(std::set<Text> yes_attributes);

  std::vector<BoxRecord> question_boxes() const;
  std::vector<BoxRecord> verdict_boxes() const;
  // The attributes of the question boxes shown, in order.
  std::vector<Text> asked_attributes() const;

  platform::ScriptedBoxHost host;

 private:
  platform::BoxHostGuard guard_{host};
};

}  // namespace kundar_test
