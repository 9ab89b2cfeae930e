// The task window's menu bar and the place of the library's "&Window" menu.
#include "frame/tests/frame_fixture.h"

namespace frame::test {
namespace {

using namespace platform::literals;
using platform::Text;

using MenuBar = FrameTest;

TEST_F(MenuBar, WindowMenuGoesBeforeTheRightJustifiedAboutItem) {
  // Replaces the placement that the fixture's constructor chose, so it must be called before
  // run().
  use_window_menu_before_about();
  std::vector<Text> titles;
  gui::at_start([&] { titles = gui::menu_bar_titles(); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(titles, (std::vector<Text>{"Консультация"_t, "&Window", "О программе"_t, "Выход"_t}));
}

TEST_F(MenuBar, WindowMenuGoesAtTheEndWithoutARightJustifiedItem) {
  // Repeats the fixture's default, so the test keeps its meaning if that default changes.
  use_window_menu_at_end();
  std::vector<Text> titles;
  gui::at_start([&] { titles = gui::menu_bar_titles(); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(titles, (std::vector<Text>{"Консультация"_t, "О программе"_t, "Выход"_t, "&Window"}));
}

TEST_F(MenuBar, WindowMenuListsItsCommandsAndTheMessageWindow) {
  std::vector<int> commands;
  std::vector<Text> documents;
  gui::at_start([&] {
    commands = gui::window_menu_commands();
    documents = gui::document_titles();
  });
  EXPECT_EQ(run(), 0);
  // 9300 is the message window's entry: the list ends at 9203 once that window has been closed.
  // The comparison covers the order too.
  EXPECT_EQ(commands, (std::vector<int>{9201, 9202, 9203, 9300}));
  EXPECT_EQ(documents, (std::vector<Text>{"Messages"}));
}

}  // namespace
}  // namespace frame::test
