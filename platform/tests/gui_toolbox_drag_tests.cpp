// Dragging a selected block out of the message editor: the drag cursor of
// the resources as a picture, and the drag that a press on the selection
// followed by a move starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/dib_image.h"
#include "platform/qt/message_window.h"
#include "platform/resources.h"

namespace {

using platform::CursorResource;
using platform::ResourceTable;
using platform::qt::drag_pixmap_from_resource;
using platform::qt::MessageEditor;

// Checks two stages of dragging text out of the editor. First, a cursor resource made of two bit
// planes is turned into a pixmap and compared pixel by pixel with the list it was built from. Then
// synthetic mouse events go to a shown editor whose drag hook is overridden to record what was
// dragged. Both stages share one sample cursor, which the fixture installs in the global resource
// table before a test and removes afterwards. Press, move and release must be sent in that order,
// since the editor decides between click, selection and drag from the sequence.
enum class Px { clear, black, white, invert };

// A cursor that is transparent but for the given pixels.
CursorResource make_cursor(const std::vector<std::pair<QPoint, Px>>& pixels, int hot_x, int hot_y) {
  // The planes hold 32 by 32 pixels at one bit each: 4 bytes a row, 128 in total. An AND bit of 1
  // with an XOR bit of 0 leaves the screen as it is, which is the starting state here.
  CursorResource c;
  c.and_plane.assign(128, 0xFF);
  c.xor_plane.assign(128, 0x00);
  for (const auto& [p, kind] : pixels) {
    // Rows are 4 bytes wide and the leftmost pixel is the high bit. Pixel 5, 4 gives byte 4 * 4 +
    // 0 = 16 and bit 0x80 >> 5 = 0x04. Coordinates must stay within 0 to 31.
    const std::size_t at = std::size_t(p.y() * 4 + p.x() / 8);
    const auto bit = static_cast<std::uint8_t>(0x80 >> (p.x() % 8));
    // Black and white clear the AND bit to cover the screen. Invert leaves it set, and clear
    // touches neither plane.
    if (kind == Px::black || kind == Px::white) c.and_plane[at] &= static_cast<std::uint8_t>(~bit);
    if (kind == Px::white || kind == Px::invert) c.xor_plane[at] |= bit;
  }
  c.hot_x = hot_x;
  c.hot_y = hot_y;
  return c;
}

std::string describe(QRgb p) {
  // Tested first because a fully transparent pixel may carry any colour. The comparisons below
  // demand full opacity, so half-transparent black counts as "other".
  if (qAlpha(p) == 0) return "clear";
  if (p == qRgb(0, 0, 0)) return "black";
  if (p == qRgb(255, 255, 255)) return "white";
  return "other " + std::to_string(p);
}

// Every pixel of the picture against the expected one at its place in the
// padded pixmap.
void expect_picture(const QImage& image, QPoint offset, const std::vector<std::pair<QPoint, Px>>& pixels) {
  // The offset is the padding added on the left and at the top. Pixels not in the list, the
  // padding included, must be transparent.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      std::string expected = "clear";
      // An inverting pixel is expected as black, since a pixmap has no way to invert what lies
      // beneath it.
      for (const auto& [p, kind] : pixels)
        if (p + offset == QPoint(x, y)) expected = kind == Px::white ? "white" : kind == Px::clear ? "clear" : "black";
      ASSERT_EQ(describe(image.pixel(x, y)), expected) << "at " << x << "," << y;
    }
}

// The four corners reveal a wrong row length or bit order. The inverting pixel sits beside a clear
// one, so a spill into its neighbour would show.
const std::vector<std::pair<QPoint, Px>> sample = {
    {{5, 4}, Px::black},  {{6, 4}, Px::white},   {{0, 0}, Px::black},   {{31, 0}, Px::white},
    {{0, 31}, Px::white}, {{31, 31}, Px::black}, {{10, 10}, Px::invert}, {{9, 10}, Px::clear},
};

TEST(DragPicture, PutsTheHotSpotAtTheCentreOfAPaddedTransparentPixmap) {
  const std::optional<QPixmap> pixmap = drag_pixmap_from_resource(make_cursor(sample, 5, 4));
  ASSERT_TRUE(pixmap.has_value());
  const QImage image = pixmap->toImage().convertToFormat(QImage::Format_ARGB32);
  // The hot spot 5, 4 has 27 columns from itself to the right edge and 28 rows to the bottom, the
  // larger side in both directions. Doubling them gives 54 by 56, and the cursor moves by 27 - 5 =
  // 22 and 28 - 4 = 24.
  ASSERT_EQ(image.size(), QSize(54, 56));
  EXPECT_EQ(describe(image.pixel(27, 28)), "black") << "the hot spot's pixel at the centre";
  EXPECT_EQ(describe(image.pixel(28, 28)), "white");
  expect_picture(image, QPoint(22, 24), sample);
}

TEST(DragPicture, NeedsNoPaddingForACentredHotSpotAndPadsOneSideForACornerOne) {
  {
    const QImage image = drag_pixmap_from_resource(make_cursor(sample, 16, 16))->toImage().convertToFormat(QImage::Format_ARGB32);
    // With 16 pixels on either side of the hot spot, doubling gives 32 again and the offset is
    // zero.
    ASSERT_EQ(image.size(), QSize(32, 32));
    expect_picture(image, QPoint(0, 0), sample);
  }
  {
    const QImage image = drag_pixmap_from_resource(make_cursor(sample, 31, 0))->toImage().convertToFormat(QImage::Format_ARGB32);
    // From 31, 0 the larger sides are 31 columns to the left and 32 rows down, giving 62 by 64.
    // The padding falls on the right and at the top, hence the offset 0, 32.
    ASSERT_EQ(image.size(), QSize(62, 64));
    EXPECT_EQ(describe(image.pixel(31, 32)), "white") << "pixel 31, 0 at the centre";
    expect_picture(image, QPoint(0, 32), sample);
  }
}

TEST(DragPicture, IsNothingForShortPlanes) {
  CursorResource c = make_cursor(sample, 5, 4);
  // One byte under the 128 needed, with the other plane left whole.
  c.xor_plane.resize(127);
  EXPECT_FALSE(drag_pixmap_from_resource(c).has_value());
  // Rebuilt so that only the AND plane is at fault in the second half.
  c = make_cursor(sample, 5, 4);
  c.and_plane.clear();
  EXPECT_FALSE(drag_pixmap_from_resource(c).has_value());
}

// An editor that records the drags it carries out, after carrying them out.
class RecordingEditor : public MessageEditor {
 public:
  using MessageEditor::MessageEditor;

  // A snapshot taken by value, because the drag object is deleted later while the tests still read
  // these fields.
  struct Started {
    QString text;
    Qt::DropActions actions;
    QImage copy_cursor, ignore_cursor;
    // Turns null by itself when the drag is destroyed, which lets a test observe the deletion.
    QPointer<QDrag> drag;
  };
  std::vector<Started> started;

 protected:
  // The timer has to be set before the base call, which may not return until the drag ends. With
  // the editor as its context, the timer is dropped if the editor goes first.
  void run_drag(QDrag& drag) override {
    // Where the drag runs its own loop, Esc ends it.
    QTimer::singleShot(300, this, [this] { QTest::keyClick(this, Qt::Key_Escape); });
    MessageEditor::run_drag(drag);
    started.push_back({drag.mimeData() ? drag.mimeData()->text() : QString(), drag.supportedActions(),
                       drag.dragCursor(Qt::CopyAction).toImage(), drag.dragCursor(Qt::IgnoreAction).toImage(), &drag});
  }
};

class EditorDragTest : public ::testing::Test {
 protected:
  void SetUp() override { install(true); }
  // The table is global, so an empty one is put back to keep the cursor out of later tests.
  void TearDown() override { platform::install_resources(ResourceTable{}); }

  static void install(bool with_cursor) {
    ResourceTable table;
    if (with_cursor) {
      table.add_cursor(9002, cursor());
      // Picks the cursor by number, so it must match the number used in add_cursor. Without a
      // cursor this field keeps its default.
      table.drag_cursor = 9002;
    }
    platform::install_resources(std::move(table));
  }
  // Used both to install the cursor and to build the expected picture, so the two cannot drift
  // apart.
  static CursorResource cursor() { return make_cursor(sample, 5, 4); }

  // An editor on the screen with "beta" selected.
  void show(RecordingEditor& editor) {
    // The positions used by the tests count from here: "beta" is 6 to 10, "gamma" 11 to 16, and 16
    // is also the end of the first line.
    editor.setPlainText(QStringLiteral("alpha beta gamma\nsecond line"));
    editor.resize(400, 200);
    editor.show();
    // The mouse helpers need a laid-out window with a real place on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    select(editor, 6, 10);
    ASSERT_EQ(editor.textCursor().selectedText(), QStringLiteral("beta"));
  }
  static void select(RecordingEditor& editor, int from, int to) {
    // textCursor returns a copy, so the selection takes effect only through setTextCursor. The
    // first setPosition drops the anchor at from, and KeepAnchor then moves just the caret.
    QTextCursor c = editor.textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(c);
  }
  // The boundary before the character at the position, in the viewport.
  static QPoint boundary(RecordingEditor& editor, int position) {
    // Moves a copy, so measuring leaves the editor's caret and selection alone. The centre of the
    // caret's rectangle is halfway up the line.
    QTextCursor c = editor.textCursor();
    c.setPosition(position);
    return editor.cursorRect(c).center();
  }
  // A point on the character at the position.
  static QPoint on_character(RecordingEditor& editor, int position) {
    // Halfway between the boundaries before and after the character, so both must be on the same
    // line.
    const QPoint left = boundary(editor, position);
    return QPoint((left.x() + boundary(editor, position + 1).x()) / 2, left.y());
  }
  static void mouse(RecordingEditor& editor, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
    QWidget* viewport = editor.viewport();
    // A press or release names the button that changed, while a move names none and only reports
    // those held down. After a release the held set is therefore empty.
    QMouseEvent event(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    // Delivered synchronously: when this returns, a drag started by the event has already run to
    // its end.
    QApplication::sendEvent(viewport, &event);
  }
  // Read from the application rather than fixed, so the tests follow the platform's setting.
  static int distance() { return QApplication::startDragDistance(); }
};

TEST_F(EditorDragTest, APressOnTheSelectionAndAMoveDragACopyOfItWithOurCursor) {
  RecordingEditor editor(nullptr);
  show(editor);
  ASSERT_TRUE(editor.drag_picture().has_value());
  const QPoint start = on_character(editor, 7);
  mouse(editor, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseMove, start + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(editor.started.empty()) << "a move within the drag distance is no drag";
  // Clearly beyond the threshold, counted from the press and not from the previous move.
  mouse(editor, QEvent::MouseMove, start + QPoint(distance() + 2, 3), Qt::NoButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonRelease, start + QPoint(distance() + 2, 3), Qt::LeftButton, Qt::NoButton);

  ASSERT_EQ(editor.started.size(), 1u);
  const RecordingEditor::Started& drag = editor.started[0];
  EXPECT_EQ(drag.text, QStringLiteral("beta"));
  // Copy is the sole action offered, so a drop target cannot ask for the text to be removed from
  // the editor.
  EXPECT_EQ(drag.actions, Qt::DropActions(Qt::CopyAction));
  const QImage ours = drag_pixmap_from_resource(cursor())->toImage();
  EXPECT_EQ(drag.copy_cursor, ours);
  // The same picture also appears where a drop is refused, instead of the system's own cursor.
  EXPECT_EQ(drag.ignore_cursor, ours);
  EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("beta")) << "the drag leaves the selection";

  // Deferred deletion normally waits for an event loop to regain control. None runs here, so the
  // pending deletions are carried out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(drag.drag.isNull()) << "the finished drag is deleted";
}

TEST_F(EditorDragTest, APressOnTheSelectionReleasedInPlaceIsAClick) {
  RecordingEditor editor(nullptr);
  show(editor);
  // A boundary inside "beta", between e and t, gives the click one clear caret position. The
  // middle of a character could round to either side.
  const QPoint at = boundary(editor, 8);
  mouse(editor, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("beta")) << "kept while a drag may start";
  mouse(editor, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(editor.started.empty());
  EXPECT_FALSE(editor.textCursor().hasSelection());
  EXPECT_EQ(editor.textCursor().position(), 8);
}

TEST_F(EditorDragTest, APressOffTheSelectionSelectsByMouse) {
  RecordingEditor editor(nullptr);
  show(editor);
  // The selection ends at 10, so 11 lies past the space that follows it.
  mouse(editor, QEvent::MouseButtonPress, boundary(editor, 11), Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseMove, boundary(editor, 16), Qt::NoButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonRelease, boundary(editor, 16), Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(editor.started.empty());
  EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("gamma"));

  // Past the end of the line, level with a selection that ends it.
  select(editor, 6, 16);
  // The nearest text position to this point is 16, the selection's own end, yet no selected
  // character lies under the mouse. Going by position alone would wrongly start a drag.
  const QPoint beyond(boundary(editor, 16).x() + 40, boundary(editor, 16).y());
  mouse(editor, QEvent::MouseButtonPress, beyond, Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseMove, boundary(editor, 11), Qt::NoButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonRelease, boundary(editor, 11), Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(editor.started.empty());
  // The anchor was set at 16 by the press and the caret moved back to 11, so the old start at 6 is
  // gone.
  EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("gamma"));
}

// Either side of the selection's end: the last selected character drags, the
// first one after it selects.
TEST_F(EditorDragTest, TheSelectionEndsAtItsLastCharacter) {
  RecordingEditor editor(nullptr);
  show(editor);
  select(editor, 6, 9);  // "bet"
  const QPoint end = boundary(editor, 9);
  // One pixel right of the boundary is on the unselected a. This point and the one tested below
  // both round to position 9, so only the character under the mouse tells them apart.
  mouse(editor, QEvent::MouseButtonPress, end + QPoint(1, 0), Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseMove, boundary(editor, 16), Qt::NoButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonRelease, boundary(editor, 16), Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(editor.started.empty());
  EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("a gamma"));

  // The first half replaced the selection, so it is set again.
  select(editor, 6, 9);
  mouse(editor, QEvent::MouseButtonPress, end - QPoint(1, 0), Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseMove, boundary(editor, 16), Qt::NoButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonRelease, boundary(editor, 16), Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(editor.started.size(), 1u);
  EXPECT_EQ(editor.started[0].text, QStringLiteral("bet"));
}

TEST_F(EditorDragTest, AThirdClickOnADoubleClickedWordSelectsTheLine) {
  RecordingEditor editor(nullptr);
  show(editor);
  const QPoint at = on_character(editor, 7);
  mouse(editor, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  // This click in place drops the selection made by show, so the "beta" found below comes from the
  // double click.
  mouse(editor, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  mouse(editor, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(editor.textCursor().selectedText(), QStringLiteral("beta"));
  // The third press lands on a selected word, where a press could otherwise be held back as a
  // possible drag. The events follow one another at once, well within the double-click interval.
  mouse(editor, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  // Only the start is compared, so a line break included in the selection does no harm.
  EXPECT_TRUE(editor.textCursor().selectedText().startsWith(QStringLiteral("alpha beta gamma")))
      << editor.textCursor().selectedText().toStdString();
  EXPECT_TRUE(editor.started.empty());
}

TEST_F(EditorDragTest, WithoutADragCursorTheBaseEditorDrags) {
  // Replaces the table from SetUp before the editor is made.
  install(false);
  RecordingEditor editor(nullptr);
  show(editor);
  EXPECT_FALSE(editor.drag_picture().has_value());
  const QPoint start = on_character(editor, 7);
  // Qt's drag, where it runs its own loop, ends on Esc too.
  QTimer::singleShot(300, &editor, [&editor] { QTest::keyClick(&editor, Qt::Key_Escape); });
  mouse(editor, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseMove, start + QPoint(3 * distance(), 0), Qt::NoButton, Qt::LeftButton);
  mouse(editor, QEvent::MouseButtonRelease, start + QPoint(3 * distance(), 0), Qt::LeftButton, Qt::NoButton);
  // The drag stays inside Qt's own mouse handling and does not pass through run_drag, so nothing
  // is recorded. That is also why this test sets its own Esc timer.
  EXPECT_TRUE(editor.started.empty());
}

}  // namespace
