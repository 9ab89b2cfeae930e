// kundar's values for the frame.
#include <gtest/gtest.h>

#include "consultation_fixture.h"
#include "kundar/answer_memory.h"
#include "kundar/program_params.h"

namespace {

using namespace platform::literals;
using kundar_test::ConsultationTest;
using kundar_test::remembered;
using platform::BoxKind;

// The texts are compared exactly, so a change of wording in the parameters has to be repeated
// here.
TEST(KundarProgramParams, FixedValues) {
  const frame::ProgramParams& params = kundar::program_params();
  EXPECT_EQ(params.title, "Экспертная система, базирующаяся на правилах"_t.view());
  EXPECT_EQ(params.application_name, "kundar_win");
  EXPECT_EQ(params.help_file, "kundar_win.hlp");
  EXPECT_EQ(params.about_line, "Пример ЭС на правилах"_t.view());
  EXPECT_FALSE(params.about_item_right_justified);
}

using KundarActions = ConsultationTest;

// Both coats are refused, so the consultation ends in the error box after two questions. The
// action still returns true: finding no breed does not count as a failure.
TEST_F(KundarActions, ConsultationActionRunsAConsultationAndSucceeds) {
  answer_yes_to({});
  ASSERT_TRUE(kundar::program_params().consultation_action);
  EXPECT_TRUE(kundar::program_params().consultation_action());
  EXPECT_EQ(question_boxes().size(), 2u);
  ASSERT_EQ(verdict_boxes().size(), 1u);
  EXPECT_EQ(verdict_boxes()[0].kind, BoxKind::Error);
  EXPECT_EQ(remembered(), 0u);
}

TEST_F(KundarActions, ExitActionDoesNothingAndSucceeds) {
  // One answer is stored beforehand so that leaving the memory alone can be told from clearing it:
  // the count must still be 1 after the action.
  kundar::answer_memory().remember(platform::Symbol::intern("имеет"_t), platform::Symbol::intern("длинные уши"_t), 1);
  ASSERT_TRUE(kundar::program_params().exit_action);
  EXPECT_TRUE(kundar::program_params().exit_action());
  EXPECT_TRUE(host.boxes().empty());
  EXPECT_EQ(remembered(), 1u);
}

}  // namespace
