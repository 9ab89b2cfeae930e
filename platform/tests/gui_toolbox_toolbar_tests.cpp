// Toolbars: push buttons that post their command, the help line, fonts.
#include <QCoreApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QCursor>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include "platform/qt/context_field.h"
#include "platform/qt/dib_image.h"
#include "platform/qt/qt_box_host.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/task_window.h"
#include "platform/qt/toolbar_button.h"
#include "platform/qt/toolbox_font.h"
#include "platform/boxes.h"
#include "platform/toolbox.h"
#include "gui_window_fixture.h"

namespace gui_test {
namespace {

// Each region has its own colour index: 12 for the top row, 9 for the right column below it, 8
// elsewhere. A picture read upside down or with its half-bytes swapped gives other colours at the
// sampled pixels.
TEST(Dib, DecodesTheFourBitBottomUpFormatWithItsPalette) {
  const BitmapResource bytes = make_dib(20, 20, [](int x, int y) { return y == 0 ? 12 : x == 19 ? 9 : 8; });
  // 40 bytes of header, 16 palette entries of 4, and 20 rows of 12: 20 pixels need 10 bytes,
  // padded to a multiple of 4. 40 + 64 + 240 = 344.
  ASSERT_EQ(bytes.size(), 344u);
  const std::optional<QImage> image = qt::decode_dib(bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), QSize(20, 20));
  EXPECT_EQ(image->pixel(3, 0), qRgb(0, 0, 255));      // top row: blue, stored last
  // Pixel 19 is the low half of byte 9 in its row; the high half holds pixel 18, which is light
  // grey.
  EXPECT_EQ(image->pixel(19, 10), qRgb(255, 0, 0));    // right column: red
  EXPECT_EQ(image->pixel(5, 19), qRgb(192, 192, 192));  // light grey
}

TEST(Dib, RefusesWhatIsNotOne) {
  const BitmapResource good = button_picture(8);
  // One byte short, so the last stored row is incomplete.
  BitmapResource truncated(good.begin(), good.end() - 1);
  BitmapResource compressed = good;
  // Offset 16 is the compression field: 4 bytes of header size, 4 of width, 4 of height, 2 of
  // planes and 2 of bit count come before it.
  compressed[16] = 2;  // BI_RLE4
  BitmapResource sixteen_bits = good;
  // Offset 14 is the low byte of the bit count, which was 4.
  sixteen_bits[14] = 16;
  for (const BitmapResource* bad : {&truncated, &compressed, &sixteen_bits})
    EXPECT_FALSE(qt::decode_dib(*bad).has_value());
  EXPECT_FALSE(qt::decode_dib(BitmapResource{}).has_value());
}

TEST(ToolboxFont, IsMadeFromFamilyStyleAndSizeOrFallsBackToSystemTenPoint) {
  // The system family and the installed fonts differ between machines, so the expectations are
  // worked out from what this one has.
  const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  const QStringList installed = QFontDatabase::families();
  struct Case {
    int family, style, points;
    const char* name;
  };
  const Case cases[] = {
      {ff_System, fs_Bold | fs_Italic, 12, nullptr}, {ff_System, fs_UnderLine, 8, nullptr},
      {ff_Helvetica, 0, 10, "Arial"},                {ff_Courier, fs_Bold, 14, "Courier New"},
      {ff_Times, fs_Italic, 9, "Times New Roman"},   {99, fs_Bold, 12, "no such family"},
      {ff_System, fs_Bold, 0, nullptr},              {ff_System, fs_Bold, 11, nullptr},
      {ff_System, 5, 11, nullptr},
  };
  for (const Case& c : cases) {
    const QFont font = qt::toolbox_font(c.family, c.style, c.points);
    // A null name stands for the system family, which needs no lookup. Size 0 rules a font out
    // even there, and 99 fails because its name is not installed.
    const bool can_be_made = c.points > 0 && (c.name == nullptr || installed.contains(c.name, Qt::CaseInsensitive));
    if (can_be_made) {
      EXPECT_EQ(font.family(), c.name ? QString(c.name) : system) << c.family;
      EXPECT_EQ(font.pointSize(), c.points) << c.family;
      // Style codes, not bits: 3 (bold and italic together) is plain.
      EXPECT_EQ(font.bold(), c.style == fs_Bold) << c.family << " style " << c.style;
      EXPECT_EQ(font.italic(), c.style == fs_Italic) << c.family << " style " << c.style;
      EXPECT_EQ(font.underline(), c.style == fs_UnderLine) << c.family << " style " << c.style;
    } else {
      EXPECT_EQ(font.family(), system) << c.family;
      EXPECT_EQ(font.pointSize(), 10) << c.family;
      // The fallback drops the requested style and size as well: family 99 in bold 12 comes back
      // as the system font, plain, 10 point.
      EXPECT_FALSE(font.bold() || font.italic() || font.underline()) << c.family;
    }
  }
}

// Steps run inside the live task window, and run() closes it after them. An ASSERT that fails in a
// step leaves only that lambda, so the window is still closed and run() returns.
class Toolbar : public GuiTest {
 protected:
  void run(std::function<void()> steps) {
    run_task_window(recording(log_,
                              [](Window w, const Event& e) -> std::optional<long> {
                                if (std::holds_alternative<e_create>(e)) {
                                  // The separators make no button: the tests find two buttons
                                  // here, although five controls are passed.
                                  TOOLBAR_CREATE(tb_top, w,
                                                 {test_button(10027, "New;New file"), separator{},
                                                  test_button(10035, "Help;Help"), separator{}, separator{}});
                                  TOOLBAR_CREATE(tb_bottom, w, {test_help_line()});
                                  return 0;
                                }
                                if (std::holds_alternative<e_size>(e)) {
                                  toolbar_resize(w);
                                  return 0;
                                }
                                return std::nullopt;
                              }),
                    {[this, steps] {
                      // Forgets the start-up events. The log then holds what the steps cause,
                      // followed by e_closerequest and e_destroy from the close below.
                      log_.clear();
                      steps();
                      ui::close_task_window();
                    }});
  }
  // Gives null for an id no button carries. The pointer is good only during the run, as the widget
  // goes with the window.
  static qt::ToolbarButton* widget_of_button(int id) {
    for (auto* b : qt::current_task_window()->findChildren<qt::ToolbarButton*>())
      if (b->id() == id) return b;
    return nullptr;
  }
  static void send_mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    // `held` is the state after the event: the left button for a press or a move, none for a
    // release. sendEvent handles the event at once, so whatever the widget posts is still waiting
    // on return.
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
  }
  std::vector<std::string> log_;
};

TEST_F(Toolbar, ButtonsArePushButtonsNamedByTheirTooltips) {
  std::vector<ui::ToolbarButtonInfo> buttons;
  run([&] { buttons = ui::toolbar_buttons(); });
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].id, 10027);
  // The part of "New;New file" before the semicolon; the part after it is the help line's text.
  EXPECT_EQ(buttons[0].tooltip, "New");
  EXPECT_EQ(buttons[0].accessible_name, "New");
  EXPECT_TRUE(buttons[0].is_push_button);
  EXPECT_EQ(buttons[1].id, 10035);
  EXPECT_EQ(buttons[1].tooltip, "Help");
}

TEST_F(Toolbar, AClickPostsTheCommandWithTheKeyState) {
  // A value the log cannot have by chance, so the check fails if the step stops early.
  std::size_t right_after_release = 99;
  run([&] {
    ui::click_toolbar_button(10035);
    ui::click_toolbar_button(10027, c_Shift);
    // Posted: nothing has arrived while the mouse event is being handled.
    qt::ToolbarButton* b = widget_of_button(10027);
    const QPointF centre = QRectF(b->rect()).center();
    send_mouse(b, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    send_mouse(b, QEvent::MouseButtonRelease, centre, Qt::NoButton);
    // Still 2, from the two clicks above, which had their commands delivered before returning. The
    // third command arrives in process_events.
    right_after_release = log_.size();
    ui::process_events();
  });
  EXPECT_EQ(right_after_release, 2u);
  // Sizes are filtered out because their number is not what is tested. The second field is the key
  // state: 1 for the click with Shift, 0 without.
  EXPECT_EQ(without_sizes(log_), (std::vector<std::string>{"e_menu(10035,0)", "e_menu(10027,1)", "e_menu(10027,0)",
                                                            "e_closerequest", "e_destroy"}));
}

TEST_F(Toolbar, TheButtonShowsPressedWhileHeldAndAReleaseElsewhereDoesNothing) {
  // Both start at the wrong answer, so each has to be set by the step.
  bool pressed_while_held = false, pressed_after = true;
  run([&] {
    qt::ToolbarButton* b = widget_of_button(10027);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(ui::toolbar_button_pressed(10027));
    send_mouse(b, QEvent::MouseButtonPress, QRectF(b->rect()).center(), Qt::LeftButton);
    pressed_while_held = ui::toolbar_button_pressed(10027);
    // 40 pixels beyond the bottom right corner. The events still go to the button, as with a real
    // mouse, where the widget that took the press keeps the mouse until the release.
    send_mouse(b, QEvent::MouseMove, QPointF(b->width() + 40, b->height() + 40), Qt::LeftButton);
    send_mouse(b, QEvent::MouseButtonRelease, QPointF(b->width() + 40, b->height() + 40), Qt::NoButton);
    // Delivers anything posted; without it a wrongly sent command could be missed.
    ui::process_events();
    pressed_after = ui::toolbar_button_pressed(10027);
  });
  EXPECT_TRUE(pressed_while_held);
  EXPECT_FALSE(pressed_after);
  EXPECT_EQ(without_sizes(log_), (std::vector<std::string>{"e_closerequest", "e_destroy"}));
}

TEST_F(Toolbar, TheHelpLineShowsTheHelpTextWhileTheMouseIsOverAButton) {
  std::vector<Text> seen;
  run([&] {
    seen.push_back(ui::toolbar_text(10036));
    ui::hover_toolbar_button(10027);
    seen.push_back(ui::toolbar_text(10036));
    // Leaving has to empty the line before the next button is entered, so that "Help" cannot be
    // mistaken for a leftover.
    ui::leave_toolbar_button(10027);
    seen.push_back(ui::toolbar_text(10036));
    ui::hover_toolbar_button(10035);
    seen.push_back(ui::toolbar_text(10036));
  });
  EXPECT_EQ(seen, (std::vector<Text>{"", "New file", "", "Help"}));
}

TEST_F(Toolbar, TheHelpLineHasOneHeightThatFitsEveryText) {
  int bar_height_empty = 0, field_height = 0;
  std::vector<std::pair<Text, int>> heights;  // help text, bar height
  QFont font;
  run([&] {
    auto* field = qt::current_task_window()->findChild<qt::ContextField*>();
    ASSERT_NE(field, nullptr);
    // false asks for the bottom bar, true for the top one. This is the height with no help text
    // shown, the measure for the later ones.
    bar_height_empty = ui::toolbar_rect(false)->height;
    font = field->font();
    field_height = field->height();
    for (int id : {10027, 10035}) {
      ui::hover_toolbar_button(id);
      heights.emplace_back(ui::toolbar_text(10036), ui::toolbar_rect(false)->height);
      // Compared while the text is showing; the field must not grow or shrink with it.
      EXPECT_EQ(field->height(), field_height);
    }
  });
  ASSERT_EQ(heights.size(), 2u);
  for (const auto& [text, bar_height] : heights) {
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(bar_height, bar_height_empty) << text;
    // A separate label in the field's font tells how much height the text needs by itself.
    QLabel alone(qt::to_qstring(text));
    alone.setFont(font);
    EXPECT_GE(field_height, alone.sizeHint().height()) << text << " fits without being cut";
  }
}

// Boxes block the task window, and the enter and leave events of its
// controls with it; the help line still tells what is under the pointer
// once they have closed. The pointer is moved for real.
TEST_F(Toolbar, TheHelpLineFollowsThePointerAcrossBoxes) {
  // This fixture sets up resources only, so the test installs the real boxes itself and removes
  // its box action at the end.
  qt::install_qt_box_host();
  std::vector<std::pair<std::string, Text>> seen;
  int boxes = 0;
  auto note = [&](std::string when) { seen.emplace_back(std::move(when), ui::toolbar_text(10036)); };
  // Called for each box as it opens. Three commands open two boxes each: the pointer goes onto
  // Help in boxes 1 and 2 and off the buttons in boxes 3 to 6. Pressing button 0 lets dlg_Ask
  // return.
  ui::on_each_box([&](const ui::BoxInfo&) {
    ++boxes;
    if (boxes <= 2)
      ui::hover_toolbar_button(10035);  // rests on Help while the box is open
    else  // out into the client area
      ui::leave_toolbar_button(10035);
    ui::box_press(0);
  });
  // The command comes from the keyboard, so the pointer stays where it is.
  auto command_from_the_keyboard = [] { qt::current_task_window()->command(id_first, c_Nothing); };
  auto onto_first_command = [] {
    // The menu entry is found by the id in its data, and the cursor is put on the centre of its
    // place in the bar.
    QMenuBar* bar = qt::current_task_window()->menuBar();
    for (QAction* action : bar->actions())
      if (action->data().toInt() == id_first) QCursor::setPos(bar->mapToGlobal(bar->actionGeometry(action).center()));
    ui::process_events();
  };
  // A real click: the boxes open while the release is still being handled.
  auto click_first_command = [&] {
    onto_first_command();
    qt::TaskWindow* task = qt::current_task_window();
    // Sent to the native window and not to a widget, so Qt finds the target and the enter and
    // leave events itself. The cursor's screen position has to be mapped into that window first.
    QTest::mouseClick(task->windowHandle(), Qt::LeftButton, Qt::NoModifier, task->mapFromGlobal(QCursor::pos()));
    ui::process_events();
  };
  run_task_window(recording(log_,
                            [](Window w, const Event& e) -> std::optional<long> {
                              if (std::holds_alternative<e_create>(e)) {
                                TOOLBAR_CREATE(tb_top, w, {test_button(10027, "New;New file"), test_button(10035, "Help;Help")});
                                TOOLBAR_CREATE(tb_bottom, w, {test_help_line()});
                                return 0;
                              }
                              // Two boxes in a row, as a cancelled request and its error box.
                              if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_first) {
                                // Each call waits for its box to close, so the second box opens
                                // with the task window having had no turn in between.
                                dlg_Ask("Консультация"_t, "Вопрос : длинные уши ?"_t, {"Да"_t, "Нет"_t});
                                dlg_Ask("Консультация"_t, "Вопрос : хороший характер ?"_t, {"Да"_t, "Нет"_t});
                                return 0;
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    // The click starts on the menu bar, and the box action moves the pointer to
                    // Help while the window is blocked. The line must show Help although no
                    // ordinary enter event came through.
                    click_first_command();
                    note("the box closed with the pointer on Help");
                    onto_first_command();
                    note("the pointer moved straight on to the menu bar");
                    ui::hover_toolbar_button(10027);
                    note("and over New");
                    // The reverse: New was showing before the click, and the boxes leave the
                    // pointer in the client area, so the line must be empty.
                    click_first_command();
                    note("the box closed with the pointer in the client area");
                    ui::hover_toolbar_button(10035);
                    note("over Help");
                    // The pointer is on Help when the command starts and is taken away during the
                    // boxes, so a line that kept its old text would be caught.
                    command_from_the_keyboard();
                    ui::process_events();
                    note("the box closed after the pointer left Help for the client area");
                    ui::close_task_window();
                  }});
  // The action refers to locals of this test and must not outlive it.
  ui::on_each_box({});
  // Three commands of two boxes; fewer would mean that a click missed the menu entry.
  EXPECT_EQ(boxes, 6);
  const std::vector<std::pair<std::string, Text>> expected = {
      {"the box closed with the pointer on Help", "Help"},
      {"the pointer moved straight on to the menu bar", ""},
      {"and over New", "New file"},
      {"the box closed with the pointer in the client area", ""},
      {"over Help", "Help"},
      {"the box closed after the pointer left Help for the client area", ""},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(Toolbar, BarsSpanTheClientWidthAtTopAndBottomAndTheMdiAreaLiesBetween) {
  std::vector<std::pair<int, int>> sizes = {{640, 480}, {300, 250}};
  run([&] {
    for (auto [w, h] : sizes) {
      // The size given is that of the client area, without the frame, as the checks on `client`
      // below show.
      ui::resize_task_window(w, h);
      const std::optional<ui::Rect> top = ui::toolbar_rect(true);
      const std::optional<ui::Rect> bottom = ui::toolbar_rect(false);
      // Both bars must be there before they are dereferenced.
      ASSERT_TRUE(top && bottom);
      const ui::Rect client = ui::task_client_rect();
      const ui::Rect mdi = ui::mdi_client_rect();
      EXPECT_EQ(client.width, w);
      EXPECT_EQ(client.height, h);
      EXPECT_EQ(top->x, 0);
      EXPECT_EQ(top->y, 0);
      EXPECT_EQ(top->width, w);
      EXPECT_EQ(bottom->width, w);
      EXPECT_EQ(bottom->y + bottom->height, h);
      // Inequalities, because the MDI area may keep a distance from the bars but must not reach
      // under them.
      EXPECT_GE(mdi.y, top->y + top->height);
      EXPECT_LE(mdi.y + mdi.height, bottom->y);
    }
  });
}

}  // namespace
}  // namespace gui_test
