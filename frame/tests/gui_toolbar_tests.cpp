// The project toolbar and the help line.
#include "frame/tests/frame_fixture.h"

namespace frame::test {
namespace {

using platform::Text;

// The tooltip serves as the test name as well, so it must stay unique and hold only letters and
// digits.
struct ButtonCase {
  int id;
  const char* tooltip;
  const char* help;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.tooltip; }

// The order counts: one test compares the buttons by position, and another leaves out the last
// entry, so Help has to stay at the end.
const std::vector<ButtonCase> buttons = {
    {10027, "New", "New file"},         {10028, "Open", "Open file"},
    {10029, "Save", "File save"},       {10030, "Undo", "Undo"},
    {10031, "Redo", "Redo"},            {10032, "Cut", "Cut to clipboard"},
    {10033, "Copy", "Copy to clipboard"}, {10034, "Paste", "Paste from clipboard"},
    {10035, "Help", "Help"},
};

using Toolbar = FrameTest;

TEST_F(Toolbar, NinePushButtonsInOrderWithTheirTooltips) {
  std::vector<gui::ToolbarButtonInfo> found;
  gui::at_start([&] { found = gui::toolbar_buttons(); });
  EXPECT_EQ(run(), 0);
  // Stops here if the numbers differ, because the loop indexes both lists up to the length of the
  // expected one.
  ASSERT_EQ(found.size(), buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(found[i].id, buttons[i].id);
    EXPECT_EQ(found[i].tooltip, buttons[i].tooltip);
    EXPECT_TRUE(found[i].is_push_button) << buttons[i].tooltip;
  }
}

TEST_F(Toolbar, SpansTheTopAndTheHelpLineTheBottomOfTheClientArea) {
  std::optional<gui::Rect> top, bottom;
  gui::Rect client, mdi;
  gui::at_start([&] {
    top = gui::toolbar_rect(true);
    bottom = gui::toolbar_rect(false);
    client = gui::task_client_rect();
    mdi = gui::mdi_client_rect();
  });
  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(top && bottom);
  // The three parts must fill the client area without gap or overlap. In a client area 500 high,
  // with a toolbar of 30 and a help line of 20, the MDI area runs from 30 to 480.
  EXPECT_EQ(top->y, 0);
  EXPECT_EQ(top->width, client.width);
  EXPECT_EQ(bottom->y + bottom->height, client.height);
  EXPECT_EQ(bottom->width, client.width);
  EXPECT_EQ(mdi.y, top->y + top->height) << "the MDI client area starts below the toolbar";
  EXPECT_EQ(mdi.y + mdi.height, bottom->y) << "and ends above the help line";
}

TEST_F(Toolbar, HelpLineStartsEmpty) {
  // Starts with a text, so an empty result shows that the line was read and not that the step was
  // skipped.
  Text help = "unread";
  gui::at_start([&] { help = gui::toolbar_text(10036); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(help, "");
}

// The help line keeps one height whatever it shows, so the MDI client area
// and the message window's band stay put as help texts come and go.
TEST_F(Toolbar, TheHelpLineKeepsItsHeightAndTheBandItsPlaceAtEveryMoment) {
  // One snapshot per pointer position, all taken during the run and compared afterwards.
  struct Moment {
    const char* when;
    Text help;
    std::optional<gui::Rect> help_line, message_window;
    gui::Rect mdi;
  };
  std::vector<Moment> moments;
  // Takes the moments by reference and adds one per call. The values are listed in the order of
  // the struct's members, so a new member needs its place in both.
  auto note = [&](const char* when) {
    gui::process_events();  // the bars' re-layout is posted
    moments.push_back({when, gui::toolbar_text(10036), gui::toolbar_rect(false), gui::message_window_rect(),
                       gui::mdi_client_rect()});
  };
  gui::at_start([&] {
    note("at the start");
    gui::hover_toolbar_button(10034);
    note("over Paste");
    // The pointer goes straight from Paste to Help, so one text replaces another without the line
    // being cleared by a leave in between.
    gui::hover_toolbar_button(10035);
    note("over Help");
    gui::leave_toolbar_button(10035);
    note("after leaving");
  });
  EXPECT_EQ(run(), 0);
  // The checks below use moments[0] as the standard and read moments[1] by position, so the count
  // must be right first.
  ASSERT_EQ(moments.size(), 4u);
  // Without a text having been shown, equal heights would prove nothing.
  EXPECT_EQ(moments[1].help, "Paste from clipboard") << "the help line did show a text";
  for (const Moment& m : moments) {
    ASSERT_TRUE(m.help_line && m.message_window) << m.when;
    EXPECT_EQ(m.help_line->height, moments[0].help_line->height) << m.when;
    EXPECT_EQ(m.help_line->y, moments[0].help_line->y) << m.when;
    EXPECT_EQ(m.mdi.height, moments[0].mdi.height) << m.when;
    // The window's place is given within the MDI area: with a height of 400 the band starts at 290
    // and ends at 390, which is 400 - 10.
    EXPECT_EQ(m.message_window->y + m.message_window->height, m.mdi.height - 10)
        << m.when << ": the band's bottom edge 10 pixels above the help line";
  }
}

class HoveredButton : public FrameTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HoveredButton, ShowsItsHelpTextInTheHelpLineUntilTheMouseLeaves) {
  Text while_over = "unread", after_leaving = "unread";
  gui::at_start([&] {
    // The text is read straight after the move, with no process_events() between, so the help line
    // must change at once.
    gui::hover_toolbar_button(GetParam().id);
    while_over = gui::toolbar_text(10036);
    gui::leave_toolbar_button(GetParam().id);
    after_leaving = gui::toolbar_text(10036);
  });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(while_over, GetParam().help);
  EXPECT_EQ(after_leaving, "");
}

INSTANTIATE_TEST_SUITE_P(Buttons, HoveredButton, ::testing::ValuesIn(buttons),
                         [](const auto& info) { return std::string(info.param.tooltip); });

// What a user could see change after clicking a button.
struct Scene {
  std::vector<Text> documents;
  std::optional<gui::Rect> message_window;
  bool enabled = false;
  bool dialog_open = false;
  bool help_open = false;
  // The defaulted comparison takes in each member, so a member added here is compared without
  // further work, provided look() fills it.
  bool operator==(const Scene&) const = default;
};

// Fills Scene by position, so the order here must follow the order of its members.
Scene look() {
  return {gui::document_titles(), gui::message_window_rect(), gui::task_window_enabled(),
          gui::open_dialog().has_value(), gui::help_viewer_open()};
}

class ButtonWithoutAction : public FrameTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonWithoutAction, ChangesNothing) {
  Scene before, after;
  bool pressed_after = true;
  bool still_running = false;
  gui::at_start([&] {
    // The click's delayed effects are let through before the second look, so a late change counts
    // as a change too.
    before = look();
    gui::click_toolbar_button(GetParam().id);
    gui::process_events();
    after = look();
    pressed_after = gui::toolbar_button_pressed(GetParam().id);
    still_running = gui::task_window_exists();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(still_running);
  EXPECT_TRUE(after == before);
  // Equal scenes alone would also pass if a help viewer had been open both times.
  EXPECT_FALSE(after.help_open);
  EXPECT_FALSE(pressed_after) << "the button shows its raised picture again";
  EXPECT_EQ(actions().consultations, 0);
  EXPECT_EQ(actions().exits, 0);
  EXPECT_TRUE(boxes.boxes().empty());
}

// The end() - 1 leaves out Help, the last entry, which does have an action and gets its own test
// below; eight buttons remain.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonWithoutAction,
                         ::testing::ValuesIn(std::vector<ButtonCase>(buttons.begin(), buttons.end() - 1)),
                         [](const auto& info) { return std::string(info.param.tooltip); });

// The build puts frame_test.hlp beside the test program.
TEST_F(Toolbar, HelpButtonOpensTheProgramsHelpFileAndTheProgramStaysUsable) {
  bool help_open = false, enabled = false;
  Text shown;
  gui::at_start([&] {
    gui::click_toolbar_button(10035);
    gui::process_events();
    help_open = gui::help_viewer_open();
    shown = gui::help_viewer_text();
    enabled = gui::task_window_enabled();
    // The consultation is chosen before the viewer is closed, since the point is that the program
    // takes commands beside it.
    gui::choose_menu(10006);
    gui::close_help_viewer();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(help_open);
  // Looks for the sentence anywhere in the shown text, so other content of the help page may
  // change freely.
  EXPECT_NE(shown.find("Contents of the test program's help."), Text::npos) << shown;
  EXPECT_TRUE(enabled);
  EXPECT_EQ(actions().consultations, 1) << "commands still arrive while the viewer is open";
  EXPECT_TRUE(boxes.boxes().empty());
}

}  // namespace
}  // namespace frame::test
