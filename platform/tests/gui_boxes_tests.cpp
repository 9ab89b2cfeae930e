// The real boxes on Qt: what each shows and every way out of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QFontMetrics>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/boxes.h"
#include "platform/qt/modal.h"
#include "platform/qt/qt_box_host.h"
#include "platform/qt/text_qt.h"
#include "platform/runtime.h"
#include "platform/testsupport/hang_guard.h"
#include "platform/testsupport/testing.h"

using namespace platform::literals;
using platform::Text;
namespace gui = platform::testing;

namespace {

// The ways a user leaves a box without typing.
enum class Way { Press0, Press1, Press2, Enter, Escape, CloseBox };

// Gives the failure messages a readable way out. The switch has no default, so a compiler can warn
// when a new Way is not handled; the final return serves values outside the enum.
const char* name_of(Way way) {
  switch (way) {
    case Way::Press0: return "first button";
    case Way::Press1: return "second button";
    case Way::Press2: return "third button";
    case Way::Enter: return "Enter";
    case Way::Escape: return "Esc";
    case Way::CloseBox: return "close box";
  }
  return "?";
}

// Works on the box that is open now, so it has to run from inside the box, as the second argument
// of run. The press numbers are button indexes, the same that dlg_Ask returns.
void leave(Way way) {
  switch (way) {
    case Way::Press0: gui::box_press(0); break;
    case Way::Press1: gui::box_press(1); break;
    case Way::Press2: gui::box_press(2); break;
    case Way::Enter: gui::box_key_enter(); break;
    case Way::Escape: gui::box_key_escape(); break;
    case Way::CloseBox: gui::box_close(); break;
  }
}

// What a test saw while the box was open.
struct Seen {
  // Stays empty when no box opened, so tests assert it before they read through it.
  std::optional<gui::BoxInfo> info;
  QString object_name;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool modal_scope = false;
};

// Null while no modal box is open; the helpers that use it belong inside the box's callback.
QWidget* box_widget() { return QApplication::activeModalWidget(); }

// Looks the field up by object name. Boxes without an input field have no such child, so this is
// for the input box alone.
QLineEdit* box_field() { return box_widget()->findChild<QLineEdit*>(QStringLiteral("box_input")); }

// Types characters into the field as key presses that carry their text
// (QTest's own key clicks know only ASCII).
void type_keys(const QString& text) {
  // Goes by UTF-16 units, which suits Cyrillic; a character beyond U+FFFF would arrive as two
  // separate halves.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    // sendEvent delivers before it returns, so the events can live on the stack. The field is
    // looked up anew for each event.
    QCoreApplication::sendEvent(box_field(), &press);
    QCoreApplication::sendEvent(box_field(), &release);
  }
}

// Runs the dlg_ calls against the real Qt host. A call does not return until its box is closed, so
// each test supplies the action that closes it through run, and the hang guard ends a run whose
// box nobody closed.
class RealBoxes : public ::testing::Test {
 protected:
  // GoogleTest calls this before the members are destroyed, so the host is still installed here.
  // Clearing the callback first matters because it may refer to locals of a test that has ended.
  void TearDown() override {
    gui::on_each_box({});
    EXPECT_FALSE(gui::open_box()) << "every box is closed after its call returns";
    EXPECT_FALSE(platform::qt::modal_open());
  }

  // Runs `show` (which opens one box); inside the box, records what it
  // shows and then does `act`.
  Seen run(const std::function<void()>& show, const std::function<void()>& act) {
    Seen seen;
    // Set before show is called, because show blocks in the box's own event loop and this callback
    // is the only code of the test that runs meanwhile. It has to end by closing the box, or show
    // never returns.
    gui::on_each_box([&](const gui::BoxInfo& info) {
      // Everything is recorded before act, since act closes the box and its widgets may then be
      // gone.
      seen.info = info;
      seen.object_name = box_widget()->objectName();
      // For a box that is not a QMessageBox the cast gives null, and icon keeps its NoIcon.
      if (auto* message = qobject_cast<QMessageBox*>(box_widget())) seen.icon = message->icon();
      seen.modal_scope = platform::qt::modal_open();
      act();
    });
    show();
    // The callback holds references to seen and act, which end with this call, so it must not stay
    // registered.
    gui::on_each_box({});
    return seen;
  }

  // Members are built in this order and destroyed in reverse: the guard needs a finished host, and
  // takes it out of use before the host goes.
  platform::qt::QtBoxHost host_;
  platform::BoxHostGuard guard_{host_};
  // A box that a faulty step leaves open would hang the run.
  platform::testing::HangGuard hang_guard_{"a box stayed open", 5};
};

}  // namespace

TEST(TextOnScreen, ConvertsBothWays) {
  struct Case {
    const char* utf8;
    Text cp1251;
  };
  const Case both_ways[] = {
      {"Да", "Да"_t}, {"Ёё", "Ёё"_t}, {"€", "€"_t}, {"OK", "OK"}, {"", ""}, {"«№ 1»", "«№ 1»"_t},
  };
  for (const Case& c : both_ways) {
    EXPECT_EQ(platform::qt::to_qstring(c.cp1251), QString::fromUtf8(c.utf8)) << c.utf8;
    EXPECT_EQ(platform::qt::from_qstring(QString::fromUtf8(c.utf8)), c.cp1251) << c.utf8;
  }
  EXPECT_EQ(platform::qt::to_qstring("€"_t), QString(QChar(0x20AC)));

  // These go one way only: a character that CP1251 lacks becomes one question mark. The dog takes
  // two UTF-16 units and must still give a single mark, so "a→b🐕c" has five characters before and
  // after.
  const Case lacking[] = {
      {"→", "?"}, {"🐕", "?"}, {"a→b🐕c", "a?b?c"}, {"🐕🐕", "??"}, {"é", "?"}, {"日本", "??"},
  };
  for (const Case& c : lacking) EXPECT_EQ(platform::qt::from_qstring(QString::fromUtf8(c.utf8)), c.cp1251) << c.utf8;
}

// Byte 0x98 is the exception to the round trip: it is shown as U+FFFD, which CP1251 lacks in turn,
// so it comes back as a question mark and not as itself.
TEST(TextOnScreen, EveryAssignedByteRoundTripsThroughTheScreen) {
  for (unsigned b = 1; b < 256; ++b) {
    const Text one(1, platform::char_of(static_cast<long>(b)));
    const QString shown = platform::qt::to_qstring(one);
    // Must hold before shown[0] is read below.
    ASSERT_EQ(shown.size(), 1);
    if (b == 0x98) {
      EXPECT_EQ(shown[0], QChar(0xFFFD)) << "the unassigned byte shows as the replacement character";
      EXPECT_EQ(platform::qt::from_qstring(shown), "?");
    } else {
      EXPECT_EQ(platform::qt::from_qstring(shown), one) << "byte " << b;
    }
  }
}

TEST_F(RealBoxes, NoteShowsCaptionTextAndOK) {
  // A note has one button, so Press1 and Press2 have nothing to press. The four ways left must all
  // close the box, and it must look the same each time.
  for (const Way way : {Way::Press0, Way::Enter, Way::Escape, Way::CloseBox}) {
    const Seen seen = run([] { platform::dlg_Note("Экспертное заключение : "_t, "Рекомендуемая порода : колли."_t); },
                          [way] { leave(way); });
    ASSERT_TRUE(seen.info) << name_of(way);
    EXPECT_EQ(seen.info->caption, Text("Экспертное заключение : "_t));
    EXPECT_EQ(seen.info->text, Text("Рекомендуемая порода : колли."_t));
    EXPECT_EQ(seen.info->buttons, std::vector<Text>{"OK"});
    EXPECT_EQ(seen.info->default_button, 0);
    EXPECT_FALSE(seen.info->has_input);
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.object_name, "note_box");
    EXPECT_TRUE(seen.modal_scope) << "the task window is disabled while a box is open";
  }
}

// The caller gives only the text; the caption is the platform's. The icon and the object name are
// what set this box apart from a note, which has the same single OK button.
TEST_F(RealBoxes, ErrorHasCaptionErrorAndTheStopIcon) {
  for (const Way way : {Way::Press0, Way::Enter, Way::Escape, Way::CloseBox}) {
    const Seen seen = run([] { platform::dlg_Error("Информация об интересующей Вас породе отсутствует в БЗ."_t); },
                          [way] { leave(way); });
    ASSERT_TRUE(seen.info) << name_of(way);
    EXPECT_EQ(seen.info->caption, "Error");
    EXPECT_EQ(seen.info->text, Text("Информация об интересующей Вас породе отсутствует в БЗ."_t));
    EXPECT_EQ(seen.info->buttons, std::vector<Text>{"OK"});
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.object_name, "error_box");
  }
}

// Enter takes the default button, index 0, while Esc and the close box count as the last one: 1 of
// two buttons, 2 of three. Callers should therefore put the harmless answer last.
TEST_F(RealBoxes, AskGivesTheIndexOfTheWayOut) {
  struct Case {
    std::vector<Text> buttons;
    Way way;
    int index;
  };
  const std::vector<Text> yes_no = {"Да"_t, "Нет"_t};
  const std::vector<Text> three = {"Да"_t, "Нет"_t, "Не знаю"_t};
  const Case cases[] = {
      {yes_no, Way::Press0, 0}, {yes_no, Way::Press1, 1}, {yes_no, Way::Enter, 0},
      {yes_no, Way::Escape, 1}, {yes_no, Way::CloseBox, 1}, {three, Way::Press0, 0},
      {three, Way::Press1, 1},  {three, Way::Press2, 2},  {three, Way::Enter, 0},
      {three, Way::Escape, 2},  {three, Way::CloseBox, 2},
  };
  for (const Case& c : cases) {
    // No button has the index -1, so a call that never gave an answer cannot pass for one.
    int index = -1;
    const Seen seen = run([&] { index = platform::dlg_Ask("Консультация"_t, "Вопрос : длинные уши ?"_t, c.buttons); },
                          [&] { leave(c.way); });
    EXPECT_EQ(index, c.index) << c.buttons.size() << " buttons, " << name_of(c.way);
    ASSERT_TRUE(seen.info);
    EXPECT_EQ(seen.info->caption, Text("Консультация"_t));
    EXPECT_EQ(seen.info->text, Text("Вопрос : длинные уши ?"_t));
    EXPECT_EQ(seen.info->buttons, c.buttons) << "labels in the order given";
    EXPECT_EQ(seen.info->default_button, 0);
    EXPECT_EQ(seen.object_name, "question_box");
  }
}

// Reads the positions while the box is open, because the layout exists only then, and presses a
// button only afterwards. Qt gives a geometry relative to the parent widget, so the comparison
// means something only while the text and the buttons share a parent.
TEST_F(RealBoxes, AskShowsTheTextLeftOfTheButtons) {
  int text_right = -1;
  std::vector<int> button_lefts;
  run([] { platform::dlg_Ask("Консультация"_t, "Вопрос : длинные уши ?"_t, {"Да"_t, "Нет"_t}); },
      [&] {
        const QWidget* box = box_widget();
        text_right = box->findChild<QLabel*>(QStringLiteral("box_text"))->geometry().right();
        for (const char* name : {"box_button_0", "box_button_1"})
          button_lefts.push_back(box->findChild<QPushButton*>(QLatin1String(name))->geometry().left());
        gui::box_press(0);
      });
  // Also catches a box that never opened: the list would be empty and the loop below would check
  // nothing.
  ASSERT_EQ(button_lefts.size(), 2u);
  for (const int left : button_lefts) EXPECT_LT(text_right, left);
}

// The selection is what lets the first typed key replace the whole default text, and the focus is
// what lets the user type without a click. Esc is used only to end the box; its result is checked
// in the next test.
TEST_F(RealBoxes, GetStrOpensWithTheDefaultTextSelectedAndFocused) {
  const Seen seen = run(
      [] { platform::dlg_GetStr("Консультация"_t, "Введите Ваш запрос : "_t, "Текст Вашего запроса"_t); },
      [] { gui::box_key_escape(); });
  ASSERT_TRUE(seen.info);
  EXPECT_EQ(seen.info->caption, Text("Консультация"_t));
  EXPECT_EQ(seen.info->text, Text("Введите Ваш запрос : "_t));
  EXPECT_TRUE(seen.info->has_input);
  EXPECT_EQ(seen.info->input, Text("Текст Вашего запроса"_t));
  EXPECT_TRUE(seen.info->input_selected);
  EXPECT_TRUE(seen.info->input_focused);
  EXPECT_EQ(seen.info->buttons, (std::vector<Text>{"OK", "Cancel"}));
  EXPECT_EQ(seen.info->default_button, 0);
  EXPECT_EQ(seen.object_name, "input_box");
}

// OK and Enter return what the field holds, even if the user never touched it. Cancel, Esc and the
// close box return no value, also when something had been typed. An emptied field with OK gives
// the empty text, so callers must treat the two outcomes separately.
TEST_F(RealBoxes, GetStrWaysOut) {
  struct Case {
    const char* what;
    std::function<void()> act;
    std::optional<Text> result;
  };
  const Case cases[] = {
      {"OK keeps the default text", [] { gui::box_press(0); }, Text("Текст Вашего запроса"_t)},
      {"Enter is OK", [] { gui::box_key_enter(); }, Text("Текст Вашего запроса"_t)},
      {"Cancel", [] { gui::box_press(1); }, std::nullopt},
      {"Esc", [] { gui::box_key_escape(); }, std::nullopt},
      {"close box", [] { gui::box_close(); }, std::nullopt},
      {"typed keys replace the selection",
       [] {
         // Cyrillic has to go through type_keys; the ASCII cases below can use QTest's own clicks.
         // In both, the typed text stands alone because the default text was selected.
         type_keys(QString::fromUtf8("колли"));
         gui::box_press(0);
       },
       Text("колли"_t)},
      {"typed, then Enter",
       [] {
         QTest::keyClicks(box_field(), QStringLiteral("dog"));
         gui::box_key_enter();
       },
       Text("dog")},
      {"typed, then Cancel",
       [] {
         QTest::keyClicks(box_field(), QStringLiteral("dog"));
         gui::box_press(1);
       },
       std::nullopt},
      {"an emptied field gives the empty text",
       [] {
         // One Delete is enough, since the whole default text is selected when the box opens.
         QTest::keyClick(box_field(), Qt::Key_Delete);
         gui::box_press(0);
       },
       Text("")},
      {"box_type", [] { gui::box_type("гончая"_t); gui::box_press(0); }, Text("гончая"_t)},
      {"an emoji is one ?", [] { gui::box_type_unicode("🐕"); gui::box_press(0); }, Text("?")},
      {"characters 1251 lacks", [] { gui::box_type_unicode("a→b€c🐕"); gui::box_key_enter(); },
       Text("a?b") + Text("€"_t) + "c?"},
  };
  for (const Case& c : cases) {
    // Starts with a text that no case expects, so a call that never assigned a result is not
    // mistaken for a cancelled box.
    std::optional<Text> result = "unset";
    run([&] { result = platform::dlg_GetStr("Консультация"_t, "Введите Ваш запрос : "_t, "Текст Вашего запроса"_t); },
        c.act);
    EXPECT_EQ(result, c.result) << c.what;
  }
}

// The limit counts characters as they will be in CP1251, not UTF-16 units: 600 dogs are 1200 units
// but 600 question marks, cut to 499. With 498 letters and two dogs, the first dog takes place 499
// and the second is dropped.
TEST_F(RealBoxes, GetStrKeepsAtMost499Characters) {
  struct Case {
    const char* what;
    QString pasted;
    Text result;
  };
  const Case cases[] = {
      {"600 letters", QString(600, QLatin1Char('x')), Text(499, 'x')},
      {"499 letters", QString(499, QLatin1Char('x')), Text(499, 'x')},
      {"600 Cyrillic letters", QString(600, QChar(0x044F)), Text(499, platform::char_of(255))},
      {"600 emoji count as 600 characters", QString::fromUtf8("🐕").repeated(600), Text(499, '?')},
      {"498 letters and an emoji", QString(498, QLatin1Char('x')) + QString::fromUtf8("🐕🐕"),
       Text(498, 'x') + "?"},
  };
  for (const Case& c : cases) {
    std::optional<Text> result;
    Text field_after_paste;
    // Filled before the box opens, because the paste happens inside it.
    QGuiApplication::clipboard()->setText(c.pasted);
    run([&] { result = platform::dlg_GetStr("Консультация"_t, "Введите Ваш запрос : "_t, "Текст Вашего запроса"_t); },
        [&] {
          box_field()->paste();  // the user's paste over the selected default text
          // Read before OK is pressed, while the field still exists. It shows that the limit
          // already holds in the field, so the user sees the same text that the call returns.
          field_after_paste = gui::open_box()->input;
          gui::box_press(0);
        });
    EXPECT_EQ(field_after_paste, c.result) << c.what << ": the field itself keeps the limit";
    EXPECT_EQ(result, std::optional<Text>(c.result)) << c.what;
  }
}

// Only the Yes button copies. Enter presses the default, which is No, and Esc and the close box
// count as the last button, also No, so the clipboard is never overwritten by a hasty way out.
TEST_F(RealBoxes, ProgramErrorYesCopiesTheReport) {
  const platform::RuntimeError error(1031, "consult", platform::SourcePosition{"consult.cpp", 42}, "Integer overflow");
  const QString report = platform::qt::to_qstring(platform::runtime_error_report(error));
  const QString before = QStringLiteral("clipboard before the box");
  struct Case {
    Way way;
    bool copies;
  };
  for (const Case c : {Case{Way::Press0, true}, Case{Way::Press1, false}, Case{Way::Enter, false},
                       Case{Way::Escape, false}, Case{Way::CloseBox, false}}) {
    // Put back for each case, because the Yes case replaces it. A known text, unlike an empty
    // clipboard, also shows that the other ways out leave the user's own content alone.
    QGuiApplication::clipboard()->setText(before);
    const Seen seen = run([&] { platform::report_runtime_error(error); }, [&] { leave(c.way); });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copies ? report : before) << name_of(c.way);
    ASSERT_TRUE(seen.info);
    EXPECT_EQ(seen.info->caption, "Program Error");
    EXPECT_NE(seen.info->text.find("consult.cpp:42"), Text::npos);
    EXPECT_NE(seen.info->text.find("Register On Clipboard?"), Text::npos);
    EXPECT_EQ(seen.info->buttons, (std::vector<Text>{"Yes", "No"}));
    EXPECT_EQ(seen.info->default_button, 1) << "No is the default";
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.object_name, "program_error_box");
  }
}

// Without a position there is nothing to offer for copying, so the question and the Yes and No
// buttons are absent, and Esc must still close the box through the single OK.
TEST_F(RealBoxes, ProgramErrorWithoutPositionHasOnlyOK) {
  const platform::RuntimeError error(6053, "gui", std::nullopt, "Menu resource not found");
  const Seen seen = run([&] { platform::report_runtime_error(error); }, [] { gui::box_key_escape(); });
  ASSERT_TRUE(seen.info);
  EXPECT_EQ(seen.info->buttons, std::vector<Text>{"OK"});
  EXPECT_EQ(seen.info->text.find("Register On Clipboard?"), Text::npos);
}

TEST_F(RealBoxes, InstalledHostIsTheDefault) {
  platform::qt::install_qt_box_host();
  // The order matters: the Qt host has to be installed as the default before the test's own is
  // taken away, or the note would find no screen and return at once without a box.
  platform::set_box_host(nullptr);  // no host of the test's own: the default one shows
  const Seen seen = run([] { platform::dlg_Note("n", "shown for real"); }, [] { gui::box_press(0); });
  // Puts the fixture's host back, so that the guard later ends the state it began with.
  platform::set_box_host(&host_);
  ASSERT_TRUE(seen.info);
  EXPECT_EQ(seen.info->text, "shown for real");
}

// A title bar shows the caption whole only when the box is wide enough for
// it, whatever the box's own text needs; a caption wider than the screen
// still leaves the box on the screen.
TEST_F(RealBoxes, EveryBoxIsWideEnoughForItsCaptionWithinTheScreen) {
  // The caption is far wider than the one-letter text below it, so a box sized by its text alone
  // would cut it.
  const Text overview = "База знаний содержит информацию о типах пород собак : "_t;
  const Text huge(600, 'W');
  const std::function<void(const Text&)> kinds[] = {
      [](const Text& caption) { platform::dlg_Note(caption, "x"); },
      [](const Text& caption) { platform::dlg_Ask(caption, "x"_t, {"Да"_t, "Нет"_t}); },
      [](const Text& caption) { platform::dlg_GetStr(caption, "x"_t, ""_t); },
  };
  // The error box's caption is always "Error".
  const char* names[] = {"note", "question", "input"};
  for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
    for (const Text* caption : {&overview, &huge}) {
      int frame_width = 0;
      int width = 0;
      int caption_width = 0;
      int screen_width = 0;
      run([&] { kinds[kind](*caption); },
          [&] {
            QWidget* box = box_widget();
            // Title bars are often drawn in bold, which is wider, so the caption is measured with
            // a bold copy of the box's font.
            QFont bold = box->font();
            bold.setBold(true);
            caption_width = QFontMetrics(bold).horizontalAdvance(platform::qt::to_qstring(*caption));
            // frameGeometry includes the window frame and is compared with the caption, which the
            // title bar draws there. width() leaves the frame out and is compared with the screen.
            frame_width = box->frameGeometry().width();
            width = box->width();
            screen_width = box->screen()->availableGeometry().width();
            // Comes last, because the measurements need the open box.
            gui::box_key_escape();
          });
      // Compares addresses, not texts: only the first of the two captions is expected to fit.
      const bool fits = caption == &overview;
      EXPECT_LE(width, screen_width) << names[kind] << (fits ? "" : " with a caption wider than the screen");
      if (fits) {
        EXPECT_GT(frame_width, caption_width) << names[kind] << ": the caption is cut";
      } else {
        // The huge caption cannot fit, but the box must still grow for it: on a screen 1000 wide
        // it has to be between 750 and 1000. Multiplying before dividing keeps the integer
        // arithmetic from losing the fraction.
        EXPECT_GE(width, screen_width * 3 / 4) << names[kind] << ": as wide as the screen allows";
      }
    }
  }
}
