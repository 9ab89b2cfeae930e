// A whole consultation in the running program: chosen from the menu and
// answered in the real boxes on screen, the way a user answers them.
#include <gtest/gtest.h>

#include <vector>

#include "frame/frame.h"
#include "kundar/answer_memory.h"
#include "kundar/program_params.h"
#include "platform/testsupport/hang_guard.h"
#include "platform/testsupport/testing.h"

namespace {

namespace gui = platform::testing;
using namespace platform::literals;
using platform::Text;

using SeenBox = gui::BoxWords;

// "Нет" to the short coat (by the close box), "Да" to everything else
// (by Enter, the default): the cocker spaniel, after six questions.
TEST(ConsultationOnScreen, FromTheMenuCommandToTheVerdict) {
  std::vector<SeenBox> seen;
  gui::on_each_box([&](const gui::BoxInfo& box) {
    seen.push_back(gui::words_of(box));
    if (seen.size() == 1)
      gui::box_close();
    else
      gui::box_key_enter();
  });
  bool memory_empty_after = false;
  gui::at_start([&] {
    gui::choose_menu(frame::id_consultation);
    memory_empty_after = kundar::answer_memory().xpositive_facts().empty() && kundar::answer_memory().xnegative_facts().empty();
    gui::choose_menu(frame::id_exit);
  });

  const gui::HangGuard guard("the consultation was still running after 20 s");
  EXPECT_EQ(frame::run(kundar::program_params(), 0, nullptr), 0);
  gui::on_each_box({});

  const std::vector<Text> yes_no = {"Да"_t, "Нет"_t};
  const std::vector<SeenBox> expected = {
      {"Консультация"_t, "Вопрос : собака имеет короткую шерсть?"_t, yes_no},
      {"Консультация"_t, "Вопрос : собака имеет длинную шерсть?"_t, yes_no},
      {"Консультация"_t, "Вопрос : имеет рост меньше 22 дюймов?"_t, yes_no},
      {"Консультация"_t, "Вопрос : имеет свисающий хвост?"_t, yes_no},
      {"Консультация"_t, "Вопрос : имеет длинные уши?"_t, yes_no},
      {"Консультация"_t, "Вопрос : имеет хороший характер?"_t, yes_no},
      {"Экспертное заключение : "_t, "Рекомендуемая порода : коккер-спаниэль."_t, {"OK"}},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(memory_empty_after);
}

// "Нет" to both coats (by the button and by Esc): the error box, closed by Esc.
TEST(ConsultationOnScreen, NoBreedEndsWithTheErrorBox) {
  std::vector<SeenBox> seen;
  gui::on_each_box([&](const gui::BoxInfo& box) {
    seen.push_back(gui::words_of(box));
    if (seen.size() == 1)
      gui::box_press(1);
    else
      gui::box_key_escape();
  });
  gui::at_start([&] {
    gui::choose_menu(frame::id_consultation);
    gui::choose_menu(frame::id_exit);
  });

  const gui::HangGuard guard("the consultation was still running after 20 s");
  EXPECT_EQ(frame::run(kundar::program_params(), 0, nullptr), 0);
  gui::on_each_box({});

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].text, Text("Вопрос : собака имеет длинную шерсть?"_t));
  EXPECT_EQ(seen[2], (SeenBox{"Error", "Информация об интересующей Вас породе отсутствует в БЗ."_t, {"OK"}}));
}

}  // namespace
