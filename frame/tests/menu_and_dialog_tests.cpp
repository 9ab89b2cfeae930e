// Menu 10005 and dialog 10000 as each program's parameters make them.
#include <gtest/gtest.h>

#include "frame/frame.h"
#include "platform/resources.h"

namespace frame {
namespace {

using namespace platform::literals;

// Sets the two parameters these tests vary and leaves the others at their defaults. The text is
// taken by value so that it can be moved in.
ProgramParams params_with(bool about_right_justified, platform::Text about_line) {
  ProgramParams params;
  params.about_item_right_justified = about_right_justified;
  params.about_line = std::move(about_line);
  return params;
}

struct MenuCase {
  const char* name;
  bool about_right_justified;
  // The whole option word expected for the About item, the only one of the three that depends on
  // the parameter.
  unsigned about_option;
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class TaskMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(TaskMenu, ThreePlainItemsWithTheirOptionWords) {
  const auto table = program_resources(params_with(GetParam().about_right_justified, "x"));
  const platform::MenuResource* menu = table.menu(10005);
  ASSERT_NE(menu, nullptr);
  // Must hold before the items are read by index.
  ASSERT_EQ(menu->items.size(), 3u);

  EXPECT_EQ(menu->items[0].id, 10006u);
  EXPECT_EQ(menu->items[0].text, "Консультация"_t.view());
  EXPECT_EQ(menu->items[0].option, 0x0400u);

  EXPECT_EQ(menu->items[1].id, 10007u);
  EXPECT_EQ(menu->items[1].text, "О программе"_t.view());
  EXPECT_EQ(menu->items[1].option, GetParam().about_option);

  EXPECT_EQ(menu->items[2].id, 10008u);
  EXPECT_EQ(menu->items[2].text, "Выход"_t.view());
  // 0x0480 is the 0x0400 of a plain item plus 0x0080, the end flag.
  EXPECT_EQ(menu->items[2].option, 0x0480u) << "the last item carries the end flag";
}

// Right justification adds 0x4000 to the plain 0x0400, which gives 0x4400.
INSTANTIATE_TEST_SUITE_P(Programs, TaskMenu,
                         ::testing::Values(MenuCase{"WindowMenuBeforeAbout", true, 0x4400},
                                           MenuCase{"WindowMenuAtTheEnd", false, 0x0400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AboutDialogTemplate, DialogFrame) {
  // The table is kept in a local for the whole test, so it outlives the pointer taken from it.
  const auto table = program_resources(params_with(false, "Пример ЭС на правилах"_t));
  const platform::DialogResource* dialog = table.dialog(10000);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption, "О программе"_t.view());
  EXPECT_EQ(dialog->x, 122);
  EXPECT_EQ(dialog->y, 26);
  EXPECT_EQ(dialog->width, 141);
  EXPECT_EQ(dialog->height, 97);
  // Compared as a whole, so a style bit too many fails just like a missing one.
  EXPECT_EQ(dialog->style, platform::WS_POPUP | platform::WS_VISIBLE | platform::WS_CAPTION | platform::WS_SYSMENU |
                               platform::DS_MODALFRAME);
}

TEST(AboutDialogTemplate, ControlsInOrder) {
  const auto table = program_resources(params_with(true, "Пример ЭС на логике"_t));
  const platform::DialogResource* dialog = table.dialog(10000);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->controls.size(), 5u);

  const auto& ok = dialog->controls[0];
  EXPECT_EQ(ok.id, 1);
  EXPECT_EQ(ok.control_class, platform::ControlClass::Button);
  EXPECT_EQ(ok.text, "OK");
  // One comparison covers place and size. The extra parentheses keep the macro from splitting the
  // braces at their commas. The button is centred under the lines: 52 + 18 and 8 + 62 both give
  // 70.
  EXPECT_EQ((std::array{ok.x, ok.y, ok.width, ok.height}), (std::array{52, 76, 36, 16}));
  EXPECT_EQ(ok.style, platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_CLIPSIBLINGS | platform::WS_GROUP |
                          platform::WS_TABSTOP | platform::BS_DEFPUSHBUTTON);

  const std::uint32_t line_style =
      platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_CLIPSIBLINGS | platform::SS_CENTER;
  const std::array<int, 4> ids = {10001, 10002, 10003, 10004};
  // The lines are 16 apart and 10 high, which leaves gaps of 6. The last ends at 66, 10 above the
  // button at 76.
  const std::array<int, 4> ys = {8, 24, 40, 56};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Skips controls[0], the OK button, so ids[0] belongs to controls[1].
    const auto& line = dialog->controls[i + 1];
    EXPECT_EQ(line.id, ids[i]);
    EXPECT_EQ(line.control_class, platform::ControlClass::Static) << line.id;
    EXPECT_EQ((std::array{line.x, line.y, line.width, line.height}), (std::array{8, ys[i], 124, 10})) << line.id;
    EXPECT_EQ(line.style, line_style) << line.id;
    // Only checks that there is a text; the first two lines are compared word for word below, the
    // notes 10003 and 10004 are not.
    EXPECT_FALSE(line.text.empty()) << line.id;
  }
  EXPECT_EQ(dialog->controls[1].text, "Пример ЭС на логике"_t.view());
  EXPECT_EQ(dialog->controls[2].text, "Version 1.0");
}

TEST(AboutDialogTemplate, HasNoControlTwoSoEscIsNoCancel) {
  const auto table = program_resources(params_with(false, "x"));
  // Esc is sent to a dialog as the command of control 2, so without that control it has nothing to
  // press. The test on the running dialog depends on this.
  for (const auto& control : table.dialog(10000)->controls) EXPECT_NE(control.id, 2);
}

TEST(AboutDialogTemplate, AboutLineComesFromTheProgram) {
  // Two different texts are tried, so a line fixed in the template could not pass both times.
  for (const platform::Text& line : {platform::Text("Пример ЭС на логике"_t), platform::Text("Пример ЭС на правилах"_t)}) {
    const auto table = program_resources(params_with(false, line));
    EXPECT_EQ(table.dialog(10000)->controls[1].text, line);
  }
}

TEST(ProgramResources, CarriesEveryResourceTheFrameNames) {
  const auto table = program_resources(params_with(false, "x"));
  EXPECT_NE(table.menu(10005), nullptr);
  EXPECT_NE(table.dialog(10000), nullptr);
  // Both ends belong to the range, which makes 18 bitmaps; the id is printed for any that is
  // missing.
  for (int id = 10009; id <= 10026; ++id) EXPECT_NE(table.bitmap(id), nullptr) << id;
  EXPECT_NE(table.icon(9012), nullptr);
  EXPECT_NE(table.cursor(9002), nullptr);
  // The table names its icon and cursor by id, and these must be the two resources found above.
  EXPECT_EQ(table.application_icon, 9012);
  EXPECT_EQ(table.drag_cursor, 9002);
}

}  // namespace
}  // namespace frame
