/*
 * Checks the texts and the two actions that the program hands to its frame. The consultation
 * action is run from request to last box against a scripted host, and the recorded boxes are
 * compared in order. The exit action is checked by the process-wide database it leaves empty.
 */
#include <gtest/gtest.h>

#include "expected_boxes.h"
#include "platform/testsupport/readable_text.h"
#include "torvik/fact_db.h"
#include "torvik/program_params.h"
#include "platform/testsupport/scripted_box_host.h"

namespace {

using namespace torvik_test;

TEST(ProgramParams, AreTorviksTexts) {
  const frame::ProgramParams& p = torvik::program_params();
  EXPECT_EQ(p.title, Text("Экспертная система, базирующаяся на логике"_t));
  EXPECT_EQ(p.application_name, "torvik_win");
  EXPECT_EQ(p.help_file, "torvik_win.hlp");
  EXPECT_EQ(p.about_line, Text("Пример ЭС на логике"_t));
  EXPECT_TRUE(p.about_item_right_justified);
}

TEST(ProgramParams, ConsultationStartsFromAnEmptyDatabase) {
  // Leftovers that would otherwise skip the coat question and hide the error box.
  torvik::fact_db().add_no(1);
  torvik::fact_db().add_dummy();
  platform::ScriptedBoxHost host;
  platform::BoxHostGuard guard(host);
  // Button 1 is "Нет", counted from 0. Refusing both coat types leaves no rule to follow, so the
  // error box comes fourth.
  host.script({platform::ScriptedBoxHost::type("собака"_t), platform::ScriptedBoxHost::press(1),
               platform::ScriptedBoxHost::press(1)});
  // The action returns true although no breed was found; it returns false in the next test, where
  // the request holds no keyword.
  EXPECT_TRUE(torvik::program_params().consultation_action());
  EXPECT_EQ(host.boxes(), (std::vector<BoxRecord>{input_box(), question(condition_texts()[0]),
                                                   question(condition_texts()[1]), error_box()}));
}

TEST(ProgramParams, ConsultationFailsAfterTheOverview) {
  platform::ScriptedBoxHost host;
  platform::BoxHostGuard guard(host);
  // "кошка" is not a keyword, so the overview follows the input box and no question is asked.
  host.script(platform::ScriptedBoxHost::type("кошка"_t));
  EXPECT_FALSE(torvik::program_params().consultation_action());
  EXPECT_EQ(host.boxes(), (std::vector<BoxRecord>{input_box(), overview_box()}));
}

TEST(ProgramParams, ExitForgetsEverything) {
  torvik::fact_db().add_yes(3);
  torvik::fact_db().add_dummy();
  EXPECT_TRUE(torvik::program_params().exit_action());
  EXPECT_FALSE(torvik::fact_db().test_yes(3));
  EXPECT_FALSE(torvik::fact_db().test_dummy());
}

}  // namespace
