// The message window: one only, in its band along the bottom of the MDI
// client area, keeping at most its number of lines.
#include "platform/qt/message_window.h"
#include "platform/qt/task_window.h"
#include "platform/toolbox.h"
#include "gui_window_fixture.h"

namespace gui_test {
namespace {

// run() blocks until the task window has closed. The window and its widgets exist only while the
// steps run, so tests copy what they need into locals there and check most of it afterwards.
class MessageWindowTest : public GuiTest {
 protected:
  // The frame's way: bars and message window on e_create, re-layout on e_size.
  void run(std::function<void()> steps) {
    run_task_window(recording(log_,
                              [this](Window w, const Event& e) -> std::optional<long> {
                                if (std::holds_alternative<e_create>(e)) {
                                  tb_ctrl button;
                                  button.id = 10027;
                                  button.raised_bitmap = button.pressed_bitmap = button.disabled_bitmap = idb_raised;
                                  button.text = "New;New file";
                                  TOOLBAR_CREATE(tb_top, w, {button});
                                  TOOLBAR_CREATE(tb_bottom, w, {test_help_line()});
                                  // 100 is the line limit the tests expect back; the handle is
                                  // kept to compare with a second create.
                                  created_ = MSG_CREATE(100);
                                  return 0;
                                }
                                if (std::holds_alternative<e_size>(e)) {
                                  // Bars first: the band is measured from the MDI client area,
                                  // which lies between them.
                                  toolbar_resize(w);
                                  msg_Resize(w);
                                  return 0;
                                }
                                return std::nullopt;
                              }),
                    {[steps] {
                      // The close has to follow the steps, since it is what lets gui_Init, and
                      // with it run(), return.
                      steps();
                      ui::close_task_window();
                    }});
  }
  // The band for the MDI client area as it is now.
  static ui::Rect band() {
    // Margins of 10 left, right and below, height 100: an area of 700 by 400 gives x 10, y 290,
    // width 680. The width stops at 0, so an area 15 wide gives 0 and not -5.
    const ui::Rect area = ui::mdi_client_rect();
    return ui::Rect{10, area.height - 110, std::max(0, area.width - 20), 100};
  }
  std::vector<std::string> log_;
  Window created_;
};

TEST_F(MessageWindowTest, SitsInItsBandFromTheStartAndAfterEveryResize) {
  std::vector<std::pair<ui::Rect, ui::Rect>> seen;  // actual, expected
  run([&] {
    // Taken before any resize, so it shows the placing done at creation. A missing window counts
    // as a default Rect and shows up as a mismatch.
    seen.emplace_back(ui::message_window_rect().value_or(ui::Rect{}), band());
    for (auto [w, h] : std::vector<std::pair<int, int>>{{700, 500}, {420, 330}, {900, 650}, {15, 400}}) {
      // No msg_Resize here: the resize has to reach the window through the handler's e_size
      // branch.
      ui::resize_task_window(w, h);
      seen.emplace_back(ui::message_window_rect().value_or(ui::Rect{}), band());
    }
  });
  // One entry from the start and four resizes; asserted because seen[4] is read below.
  ASSERT_EQ(seen.size(), 5u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, seen[i].second) << "step " << i << ": at " << seen[i].first.x << "," << seen[i].first.y
                                             << " " << seen[i].first.width << "x" << seen[i].first.height;
    EXPECT_GE(seen[i].first.width, 0);
  }
  EXPECT_EQ(seen[4].first.width, 0) << "a window narrower than the margins gives an empty band";
}

TEST_F(MessageWindowTest, IsAnEmptyDocumentTitledMessagesWithItsLineLimit) {
  std::vector<Text> titles;
  int limit = 0;
  int blocks = 0;
  // Starts non-empty, so the check for an empty document fails if the step never read the text.
  QString text = "x";
  run([&] {
    titles = ui::document_titles();
    limit = ui::message_window_line_limit();
    qt::MessageEditor* editor = qt::current_message_window()->editor();
    text = editor->toPlainText();
    // 150 lines against a limit of 100: the block count must stop at 100.
    for (int i = 0; i < 150; ++i) editor->appendPlainText(QString::number(i));
    blocks = editor->blockCount();
  });
  EXPECT_EQ(titles, (std::vector<Text>{"Messages"}));
  EXPECT_EQ(limit, 100);
  EXPECT_EQ(blocks, 100);
  EXPECT_TRUE(text.isEmpty());
}

TEST_F(MessageWindowTest, ASecondCreateReturnsTheSameWindow) {
  Window again;
  std::vector<Text> titles;
  run([&] {
    // A different limit from the first create, yet the same handle must come back.
    again = MSG_CREATE(50);
    titles = ui::document_titles();
  });
  // Checked first, as two empty handles would also compare equal.
  EXPECT_TRUE(created_);
  EXPECT_EQ(again, created_);
  EXPECT_EQ(titles.size(), 1u);
}

TEST_F(MessageWindowTest, AMaximisedOrMinimisedWindowIsLeftAlone) {
  std::vector<std::string> failures;
  run([&] {
    qt::MessageWindow* window = qt::current_message_window();
    // Maximised, it keeps filling the MDI client area, never the band.
    ui::set_message_window_state(ui::DocState::Maximised);
    ui::resize_task_window(760, 560);
    // The resize has already re-laid the window through e_size; the direct call checks that a
    // further one leaves it alone too.
    msg_Resize(task_window());
    const ui::Rect area = ui::mdi_client_rect();
    if (!window->isMaximized()) failures.push_back("no longer maximised");
    if (ui::message_window_rect() == band()) failures.push_back("maximised window put in the band");
    if (window->geometry().size() != QSize(area.width, area.height)) failures.push_back("maximised window not filling");
    // Minimised, the MDI area keeps its icon along the bottom; the re-layout
    // does not touch it.
    ui::set_message_window_state(ui::DocState::Minimised);
    ui::resize_task_window(500, 380);
    // Read after the resize, because the MDI area itself may move the icon then; only msg_Resize
    // lies between the two readings.
    const std::optional<ui::Rect> before = ui::message_window_rect();
    msg_Resize(task_window());
    if (!window->isMinimized() || ui::message_window_rect() != before) failures.push_back("minimised window moved");
    // Restored, the next re-layout puts it back.
    ui::set_message_window_state(ui::DocState::Normal);
    // Needed for the return to the band: the state change comes without an e_size for the task
    // window.
    msg_Resize(task_window());
    if (ui::message_window_rect() != band()) failures.push_back("not back in the band after restoring");
  });
  EXPECT_EQ(failures, std::vector<std::string>{});
}

TEST_F(MessageWindowTest, NothingMovesWhileTheTaskWindowIsMinimised) {
  std::optional<ui::Rect> before, during;
  run([&] {
    before = ui::message_window_rect();
    ui::minimise_task_window();
    // The message window is moved by hand; a re-layout now must not undo that.
    qt::current_message_window()->move(33, 44);
    msg_Resize(task_window());
    // Read before the restore, whose own re-layout could move the window again.
    during = ui::message_window_rect();
    ui::restore_task_window();
  });
  ASSERT_TRUE(before && during);
  // The band starts at x 10, so 33 can only be the place set by hand.
  EXPECT_EQ(during->x, 33);
  EXPECT_EQ(during->y, 44);
}

TEST_F(MessageWindowTest, OnceClosedItIsGoneAndResizingNeitherFailsNorBringsItBack) {
  std::optional<ui::Rect> after;
  // The titles and the handle start with values the checks reject, so they pass only if the step
  // has replaced them.
  std::vector<Text> titles = {"?"};
  Window handle = {1};
  bool toolbar_works = false;
  run([&] {
    ui::close_message_window();
    ui::resize_task_window(640, 480);
    ui::resize_task_window(320, 240);
    msg_Resize(task_window());
    after = ui::message_window_rect();
    titles = ui::document_titles();
    handle = ui::message_window();
    // Drops the events of the resizes, leaving the click's command as the one entry to compare.
    log_.clear();
    ui::click_toolbar_button(10027);
    toolbar_works = log_ == std::vector<std::string>{"e_menu(10027,0)"};
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(titles.empty());
  EXPECT_FALSE(handle);
  EXPECT_TRUE(toolbar_works);
}

}  // namespace
}  // namespace gui_test
