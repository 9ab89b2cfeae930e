// The message window: its band along the bottom of the MDI client area.
#include "frame/tests/frame_fixture.h"

namespace frame::test {
namespace {

using platform::Text;

// 100 pixels high, 10 pixels in from the left, right and bottom of the MDI
// client area (the message window's place is given within that area).
gui::Rect band_in(const gui::Rect& mdi) { return {10, mdi.height - 110, mdi.width - 20, 100}; }

using MessageWindow = FrameTest;

// All three values are read in the start step, since the windows no longer stand when run()
// returns.
TEST_F(MessageWindow, IsOneEmptyDocumentTitledMessagesKeepingAHundredLines) {
  std::vector<Text> documents;
  int line_limit = 0;
  bool exists = false;
  gui::at_start([&] {
    documents = gui::document_titles();
    line_limit = gui::message_window_line_limit();
    exists = static_cast<bool>(gui::message_window());
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(exists);
  EXPECT_EQ(documents, (std::vector<Text>{"Messages"}));
  EXPECT_EQ(line_limit, 100);
}

TEST_F(MessageWindow, StartsInItsBand) {
  // Optional because there may be no message window to measure; the ASSERT below must come before
  // the value is read.
  std::optional<gui::Rect> placed;
  gui::Rect mdi;
  gui::at_start([&] {
    placed = gui::message_window_rect();
    mdi = gui::mdi_client_rect();
  });
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(placed);
  // With an MDI area 500 wide and 400 high, the band is {10, 290, 480, 100}.
  EXPECT_EQ(*placed, band_in(mdi));
}

struct Size {
  int width, height;
};

// Prints a failing size as, for example, 900x700.
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class ResizedTaskWindow : public FrameTest, public ::testing::WithParamInterface<Size> {};

TEST_P(ResizedTaskWindow, PutsTheMessageWindowBackInItsBandAndTheToolbarsAcrossTheWidth) {
  std::optional<gui::Rect> placed, top, bottom;
  gui::Rect mdi, client;
  gui::at_start([&] {
    // The layout after a resize is posted, so the rectangles are right only after
    // process_events(). They are all taken in the same step and compared with each other, so the
    // test needs no knowledge of border, menu or toolbar sizes.
    gui::resize_task_window(GetParam().width, GetParam().height);
    gui::process_events();
    placed = gui::message_window_rect();
    mdi = gui::mdi_client_rect();
    client = gui::task_client_rect();
    top = gui::toolbar_rect(true);
    bottom = gui::toolbar_rect(false);
  });
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(placed && top && bottom);
  EXPECT_EQ(*placed, band_in(mdi));
  EXPECT_EQ(top->width, client.width);
  EXPECT_EQ(bottom->width, client.width);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizedTaskWindow,
                         ::testing::Values(Size{900, 700}, Size{500, 400}, Size{1200, 900}, Size{640, 300}),
                         [](const auto& info) {
                           // Gives names such as 900x700, made of letters and digits only, as
                           // GoogleTest requires.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(MessageWindow, FollowsSeveralResizesInARow) {
  std::vector<std::pair<gui::Rect, gui::Rect>> seen;  // placed, band
  gui::at_start([&] {
    for (Size size : {Size{800, 600}, Size{560, 420}, Size{1000, 760}}) {
      gui::resize_task_window(size.width, size.height);
      gui::process_events();
      // The band is worked out from the area as it is after this resize. A missing window is
      // stored as a default rectangle, so the list still gets its entry and no empty optional is
      // read.
      seen.emplace_back(gui::message_window_rect().value_or(gui::Rect{}), band_in(gui::mdi_client_rect()));
    }
  });
  EXPECT_EQ(run(), 0);
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [placed, band] : seen) EXPECT_EQ(placed, band);
  // Guards the loop above: if the resizes had no effect, every placement would still match its
  // unchanged band.
  EXPECT_NE(seen[0].second, seen[1].second) << "the sizes differ, so the bands do";
}

TEST_F(MessageWindow, MaximisedIsLeftAloneByTheRelayoutAndReturnsToItsBandWhenRestored) {
  std::optional<gui::Rect> maximised, restored;
  gui::Rect mdi_maximised, mdi_restored;
  gui::at_start([&] {
    // The state is set before the resize because it is the resize that brings on the relayout
    // under test.
    gui::set_message_window_state(gui::DocState::Maximised);
    gui::resize_task_window(820, 640);
    gui::process_events();
    maximised = gui::message_window_rect();
    mdi_maximised = gui::mdi_client_rect();
    // Going back to normal comes first, then a resize to a new size, whose relayout should put the
    // window in the band of the new area.
    gui::set_message_window_state(gui::DocState::Normal);
    gui::resize_task_window(760, 600);
    gui::process_events();
    restored = gui::message_window_rect();
    mdi_restored = gui::mdi_client_rect();
  });
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(maximised && restored);
  EXPECT_NE(*maximised, band_in(mdi_maximised));
  // The band is 100 pixels high at any size, so a greater height shows that the relayout did not
  // shrink the window to it.
  EXPECT_GT(maximised->height, 100) << "still maximised over the area";
  EXPECT_EQ(*restored, band_in(mdi_restored));
}

TEST_F(MessageWindow, MinimisedIsNotPutInTheBand) {
  std::optional<gui::Rect> minimised;
  gui::Rect mdi;
  gui::at_start([&] {
    gui::set_message_window_state(gui::DocState::Minimised);
    // Resizing while the window is minimised runs the relayout, which must pass over it.
    gui::resize_task_window(840, 660);
    gui::process_events();
    minimised = gui::message_window_rect();
    mdi = gui::mdi_client_rect();
    gui::set_message_window_state(gui::DocState::Normal);
  });
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(minimised);
  EXPECT_NE(*minimised, band_in(mdi));
}

TEST_F(MessageWindow, MinimisingTheTaskWindowMovesNothing) {
  std::optional<gui::Rect> before, while_minimised, after;
  gui::Rect mdi_after;
  gui::at_start([&] {
    before = gui::message_window_rect();
    gui::minimise_task_window();
    gui::process_events();
    // Read while the task window is minimised and compared with the place before, so a relayout
    // for the shrunken area would be noticed.
    while_minimised = gui::message_window_rect();
    gui::restore_task_window();
    gui::process_events();
    after = gui::message_window_rect();
    mdi_after = gui::mdi_client_rect();
  });
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(before && while_minimised && after);
  EXPECT_EQ(*while_minimised, *before);
  // Compared with the band of the area as measured after restoring, not with the first placement.
  EXPECT_EQ(*after, band_in(mdi_after));
}

TEST_F(MessageWindow, ClosedStaysClosedAndTheRestKeepsWorking) {
  bool gone = false, still_gone = false;
  // Starts with an entry, so an empty list at the end can only have come from the program.
  std::vector<Text> documents_after = {"unread"};
  std::vector<int> window_menu;
  Text help;
  std::optional<gui::Rect> top;
  gui::Rect client;
  gui::at_start([&] {
    gui::close_message_window();
    gui::process_events();
    // Both the handle and the rectangle must be missing, as either could be left over without the
    // other.
    gone = !gui::message_window() && !gui::message_window_rect();
    // Two resizes with different sizes make the relayout run twice without a message window; it
    // must neither fail nor bring the window back.
    gui::resize_task_window(700, 520);
    gui::process_events();
    gui::resize_task_window(900, 700);
    gui::process_events();
    still_gone = !gui::message_window() && !gui::message_window_rect();
    documents_after = gui::document_titles();
    window_menu = gui::window_menu_commands();
    top = gui::toolbar_rect(true);
    client = gui::task_client_rect();
    // The pointer goes to button 10027 and the text is read from 10036, the help line. It is read
    // before the pointer leaves, because leaving clears it.
    gui::hover_toolbar_button(10027);
    help = gui::toolbar_text(10036);
    gui::leave_toolbar_button(10027);
    gui::choose_menu(10006);
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(gone);
  EXPECT_TRUE(still_gone);
  EXPECT_TRUE(documents_after.empty());
  // The same list as with the window open, less its entry 9300.
  EXPECT_EQ(window_menu, (std::vector<int>{9201, 9202, 9203}));
  ASSERT_TRUE(top);
  EXPECT_EQ(top->width, client.width);
  EXPECT_EQ(help, "New file");
  EXPECT_EQ(actions().consultations, 1);
}

}  // namespace
}  // namespace frame::test
