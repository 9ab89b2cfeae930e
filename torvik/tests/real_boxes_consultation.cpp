// A whole consultation in the running program: chosen from the menu and
// answered in the real boxes on screen, the way a user answers them.
#include <gtest/gtest.h>

#include <vector>

#include "frame/frame.h"
#include "platform/testsupport/hang_guard.h"
#include "platform/testsupport/testing.h"
#include "torvik/fact_db.h"
#include "torvik/program_params.h"

namespace {

namespace gui = platform::testing;
using namespace platform::literals;
using platform::Text;

using SeenBox = gui::BoxWords;

// The handlers are installed before frame::run, which returns once the program has ended. They
// answer the boxes and choose the commands while it runs, and note what they see for the checks
// afterwards.
TEST(ConsultationOnScreen, FromTheMenuCommandToTheVerdict) {
  std::vector<SeenBox> seen;
  gui::BoxInfo input_box;
  gui::on_each_box([&](const gui::BoxInfo& box) {
    seen.push_back(gui::words_of(box));
    if (box.has_input) {
      input_box = box;
      // The capital is folded before the lookup, so this still finds "собака". The typing replaces
      // the prefilled text, which is selected when the box opens.
      gui::box_type("Собака"_t);
      gui::box_key_enter();
    } else {
      gui::box_key_enter();  // "Да" is the question box's default, "OK" the note's
    }
  });
  bool facts_during_run = false;
  gui::at_start([&] {
    gui::choose_menu(frame::id_consultation);
    // Read between the two commands: the first question stores yes for condition 1, and the exit
    // command then erases it.
    facts_during_run = torvik::fact_db().test_yes(1);
    gui::choose_menu(frame::id_exit);
  });

  const gui::HangGuard guard("the consultation was still running after 20 s");
  EXPECT_EQ(frame::run(torvik::program_params(), 0, nullptr), 0);
  // The handler refers to local variables of this test, so it is replaced before they go out of
  // scope.
  gui::on_each_box({});

  EXPECT_EQ(input_box.input, Text("Текст Вашего запроса"_t));
  EXPECT_TRUE(input_box.input_selected);
  EXPECT_TRUE(input_box.input_focused);
  const std::vector<Text> yes_no = {"Да"_t, "Нет"_t};
  // Yes to condition 1 settles rule 1, so condition 2 is not asked. Rule 3 then needs conditions
  // 3, 5 and 7, and three more yes answers give the bulldog.
  const std::vector<SeenBox> expected = {
      {"Консультация"_t, "Введите Ваш запрос : "_t, {"OK", "Cancel"}},
      {"Консультация"_t, "Вопрос : короткошерстная порода ?"_t, yes_no},
      {"Консультация"_t, "Вопрос : рост меньше 22 дюймов ?"_t, yes_no},
      {"Консультация"_t, "Вопрос : свисающий хвост ?"_t, yes_no},
      {"Консультация"_t, "Вопрос : хороший характер ?"_t, yes_no},
      {"Экспертное заключение : "_t, "Рекомендуемая порода : английский бульдог."_t, {"OK"}},
  };
  EXPECT_EQ(seen, expected);
  // The answers stayed after the verdict, and "Выход" emptied the database.
  EXPECT_TRUE(facts_during_run);
  EXPECT_FALSE(torvik::fact_db().test_yes(1));
}

// Cancelling the request leads to the error box, not to the overview, and the program must keep
// running after it.
TEST(ConsultationOnScreen, CancelAndTheErrorBoxThenTheProgramGoesOn) {
  std::vector<SeenBox> seen;
  gui::on_each_box([&](const gui::BoxInfo& box) {
    seen.push_back(gui::words_of(box));
    if (box.has_input)
      gui::box_key_escape();
    else
      gui::box_close();
  });
  bool still_running = false;
  gui::at_start([&] {
    gui::choose_menu(frame::id_consultation);
    still_running = gui::task_window_exists() && gui::task_window_enabled();
    // Ends the program through its window instead of the menu; the run must return 0 this way too.
    gui::close_task_window();
  });

  const gui::HangGuard guard("the consultation was still running after 20 s");
  EXPECT_EQ(frame::run(torvik::program_params(), 0, nullptr), 0);
  gui::on_each_box({});

  // Checked first because seen[1] is read next.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], (SeenBox{"Error", "Информация об интересующей Вас породе отсутствует в БЗ."_t, {"OK"}}));
  EXPECT_TRUE(still_running);
}

}  // namespace
