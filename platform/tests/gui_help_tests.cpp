// The help viewer: a file beside the program, shown without blocking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>
#include <string>
#include <sys/stat.h>

#include "gui_window_fixture.h"
#include "platform/boxes.h"
#include "platform/gui.h"
#include "platform/qt/res_dialog.h"
#include "platform/testsupport/innermost_dialog.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/modal.h"
#include "platform/qt/qt_box_host.h"
#include "platform/qt/task_window.h"
#include "platform/qt/text_qt.h"
#include "platform/runtime.h"
#include "platform/toolbox.h"
#include "platform/testsupport/readable_text.h"
#include "platform/testsupport/testing.h"

using namespace platform::literals;
using platform::Text;
namespace gui = platform::testing;
using platform::testing::contains;

namespace {

// A contents page of 400 lines: long enough to scroll.
QByteArray long_help_page() {
  QByteArray page = "<html><body><h1>Contents</h1>";
  for (int i = 0; i < 400; ++i) page += "<p>line " + QByteArray::number(i) + "</p>";
  return page + "</body></html>";
}

class HelpViewer : public ::testing::Test {
 protected:
  // The viewer goes first so that nothing shows a file while it is deleted. QFile::remove takes
  // away a link, not what it points to, so a recorded link leaves its target alone. The folder
  // needs rmdir, which just fails when a test made none.
  void TearDown() override {
    gui::close_help_viewer();
    for (const QString& path : written_) QFile::remove(path);
    QDir(beside_program()).rmdir(folder);
  }

  // Test processes may run side by side in the same folder: each names its
  // own files.
  const QString probe = QStringLiteral("gui_help_probe_%1.hlp").arg(QCoreApplication::applicationPid());
  const QString folder = QStringLiteral("gui_help_folder_%1.hlp").arg(QCoreApplication::applicationPid());
  Text probe_text() const { return platform::qt::from_qstring(probe); }

  static QString beside_program() { return QCoreApplication::applicationDirPath(); }

  // Opening for writing empties an existing file, so tests can write the same name again and
  // again. The contents reach the disk when the QFile goes out of scope, before the caller asks
  // the viewer for them. A path listed twice does no harm, as the second removal simply fails.
  void write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
    written_.push_back(path);
  }
  void write_beside(const QString& name, const QByteArray& contents) {
    write(QDir(beside_program()).filePath(name), contents);
  }

  QStringList written_;
};

}  // namespace

TEST_F(HelpViewer, ShowsAnHtmlFileBesideTheProgram) {
  write_beside(probe, "<html><body><h1>Contents</h1><p>Собаки и породы</p></body></html>");
  platform::gui_ShowHelp(probe_text());
  EXPECT_TRUE(gui::help_viewer_open());
  EXPECT_FALSE(platform::qt::modal_open()) << "the viewer is not modal";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const Text shown = gui::help_viewer_text();
  EXPECT_TRUE(contains(shown, "Contents")) << shown;
  EXPECT_TRUE(contains(shown, "Собаки и породы"_t)) << "UTF-8 on disk, shown as the letters";
  EXPECT_FALSE(contains(shown, "<h1>")) << "shown as HTML";
  EXPECT_EQ(platform::qt::open_help_viewer()->windowTitle(), QStringLiteral("Help")) << "no program window to name it after";
}

TEST_F(HelpViewer, ShowsAFileWithoutATagAsPlainText) {
  // The bare less-than sign and the bold tags must come out as typed, so neither is enough to make
  // the viewer treat a file as HTML.
  write_beside(probe, "Plain help: 1 < 2 and <b>stays</b>\n");
  platform::gui_ShowHelp(probe_text());
  EXPECT_TRUE(contains(gui::help_viewer_text(), "Plain help: 1 < 2 and <b>stays</b>"));
}

TEST_F(HelpViewer, AMissingFileIsSaidPlainly) {
  platform::gui_ShowHelp("torvik_win_absent.hlp");
  EXPECT_TRUE(gui::help_viewer_open());
  EXPECT_EQ(gui::help_viewer_text(), "The help file torvik_win_absent.hlp was not found beside the program.");
}

TEST_F(HelpViewer, OpensOnlyARegularFileAndSaysWhyNot) {
  const QDir dir(beside_program());
  const QString pid = QString::number(QCoreApplication::applicationPid());
  const QString fifo = QStringLiteral("gui_help_fifo_%1.hlp").arg(pid);
  const QString to_zero = QStringLiteral("gui_help_zero_%1.hlp").arg(pid);
  const QString dangling = QStringLiteral("gui_help_dangling_%1.hlp").arg(pid);
  // Not put into written_, because QFile::remove does not delete directories; TearDown removes it
  // by name.
  ASSERT_TRUE(dir.mkdir(folder));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(fifo)).constData(), 0600), 0);
  // Recorded straight after it is made, so that TearDown clears it away even if a later ASSERT
  // ends the test.
  written_.push_back(dir.filePath(fifo));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(to_zero)));
  written_.push_back(dir.filePath(to_zero));
  // The target is never created. Following the link leads nowhere, which is why this case expects
  // the message of an absent file and not that of an unreadable one.
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gui_help_nothing_%1.hlp").arg(pid)), dir.filePath(dangling)));
  written_.push_back(dir.filePath(dangling));
  struct Case {
    QString name;
    const char* said;
  };
  const Case cases[] = {
      {folder, "cannot be read."},       // a directory
      {fifo, "cannot be read."},         // opening it would wait for a writer
      {to_zero, "cannot be read."},      // a device, endless
      {dangling, "was not found beside the program."},
      {QStringLiteral("gui_help_absent_%1.hlp").arg(pid), "was not found beside the program."},
  };
  // One viewer serves all five names, so each pass also checks that the former message was
  // replaced. For a process with id 42 the second expects: The help file gui_help_fifo_42.hlp
  // cannot be read.
  for (const Case& c : cases) {
    platform::gui_ShowHelp(platform::qt::from_qstring(c.name));
    EXPECT_TRUE(gui::help_viewer_open()) << c.name.toStdString();
    EXPECT_EQ(gui::help_viewer_text(), "The help file " + platform::qt::from_qstring(c.name) + " " + c.said);
  }
}

// A file at the bound is shown, one byte more is not; a huge sparse file is
// refused without reading it.
TEST_F(HelpViewer, RefusesAFileLargerThanTheBound) {
  using platform::qt::max_help_file_bytes;
  const QByteArray line = "Help on dogs and their breeds, line after line.\n";
  QByteArray at_bound;
  at_bound.reserve(max_help_file_bytes);
  while (at_bound.size() + line.size() <= max_help_file_bytes) at_bound += line;
  // Fills the rest exactly. If the bound is 4194304 bytes, 87381 lines of 48 bytes make 4194288,
  // and the remaining 16 become 12 x and the 4 characters of the ending. The distinct ending shows
  // that the last bytes were read; a remainder under 4 would break the sum, and the ASSERT would
  // stop the test.
  at_bound += QByteArray(max_help_file_bytes - at_bound.size() - 4, 'x') + " end";
  ASSERT_EQ(at_bound.size(), max_help_file_bytes);
  write_beside(probe, at_bound);
  platform::gui_ShowHelp(probe_text());
  const Text shown = gui::help_viewer_text();
  EXPECT_EQ(shown.size(), static_cast<std::size_t>(max_help_file_bytes)) << "the whole file, to its last byte";
  EXPECT_EQ(shown.substr(shown.size() - 4), " end");

  const Text too_large = "The help file " + probe_text() + " is too large to show (more than 4 MB).";
  // The shift is done in 64 bits because 1 << 40 does not fit an int. It gives a terabyte, which a
  // viewer that read the file before checking its size could not get through.
  for (const qint64 size : {max_help_file_bytes + 1, qint64(1) << 40}) {
    QFile file(QDir(beside_program()).filePath(probe));
    ASSERT_TRUE(file.resize(size)) << "sparse: no disk is used";
    platform::gui_ShowHelp(probe_text());
    EXPECT_EQ(gui::help_viewer_text(), too_large) << size;
  }
}

// Nested tables take Qt's layout exponentially longer at each level; lists
// and divisions count towards the same bound.
TEST(HelpNesting, CountsTheBlockElementsOpenAtOnce) {
  // The depth is the greatest number of counted elements open at one moment, not how many there
  // are. In the fifth row: div 1, div 2, closed to 1, div 2, ol 3, so 3; three tables one after
  // another give 1.
  struct Case {
    const char* html;
    int depth;
  };
  // The rows fix these rules: tag names are matched whole and in either case; p, li, td and tbody
  // count nothing; a comment hides its tags, to the end of the page if it is never closed; a
  // closing tag with nothing open leaves the depth at 0 and not below, so three of them and a div
  // give 1; a div written with a closing slash still opens; and a tag cut off by the end of the
  // text counts.
  const Case cases[] = {
      {"plain text, no tags", 0},
      {"<html><body><h1>Contents</h1><p>one<p>two<br><b>bold</b></body></html>", 0},
      {"<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>", 2},
      {"<TABLE border=1><Tr><TD><Ul><li>a<li>b</UL></td></tr></table>", 2},
      {"<div><div></div><div><ol><li>x</ol></div></div>", 3},
      {"<table></table><table></table><table></table>", 1},
      {"<dl><dd><blockquote>q</blockquote></dl>", 2},
      {"<tablex><divider><ulterior><tbody><td><li>", 0},
      {"<!-- <table><table><table> --><table>", 1},
      {"<!-- never closed <table><table>", 0},
      {"</div></div></div><div>", 1},
      {"<div\n class=a><div/><table\t>", 3},
      {"<div><div>left open<div>", 3},
      {"a < b and c <div", 1},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::qt::help_nesting_depth(c.html), c.depth) << c.html;
}

namespace {

// Takes the kinds in turn: with ul, table and div, level 4 is a ul again. The list of kinds must
// not be empty, since its size is the divisor. The innermost word, deepest, is what the test looks
// for to know that the whole page came through.
QByteArray nested(const std::vector<const char*>& kinds, int levels) {
  QByteArray open, close;
  for (int i = 0; i < levels; ++i) {
    const QByteArray kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
    if (kind == "table") {
      open += "<table border=1><tr><td>level ";
      // Put in front because the last element opened has to be closed first.
      close.prepend("</td></tr></table>");
    } else {
      open += "<" + kind + "><li>level ";
      close.prepend("</li></" + kind + ">");
    }
  }
  return "<html><body>" + open + "deepest" + close + "</body></html>";
}

}  // namespace

TEST_F(HelpViewer, RefusesAPageNestedDeeperThanTheBound) {
  using platform::qt::max_help_nesting;
  const Text too_deep = "The help file " + probe_text() + " is nested too deeply to show (more than 12 levels).";
  struct Case {
    std::vector<const char*> kinds;
    int levels;
    bool shown;
  };
  // Both sides of the bound, for one kind and for a mix. At 13 levels the mix holds 5 ul, 4 tables
  // and 4 divs, each well under 12, so it is refused only if the kinds are added together.
  const Case cases[] = {
      {{"table"}, max_help_nesting, true},
      {{"table"}, max_help_nesting + 1, false},
      {{"ul", "table", "div"}, max_help_nesting, true},
      {{"ul", "table", "div"}, max_help_nesting + 1, false},
      {{"table"}, 24, false},
  };
  for (const Case& c : cases) {
    write_beside(probe, nested(c.kinds, c.levels));
    platform::gui_ShowHelp(probe_text());
    const Text shown = gui::help_viewer_text();
    if (c.shown)
      EXPECT_TRUE(contains(shown, "deepest")) << c.levels << " levels: " << shown;
    else
      EXPECT_EQ(shown, too_deep) << c.levels << " levels";
  }
}

// A run of characters that Qt cannot break takes its layout time that grows
// with the square of the run: a file of zeros would freeze the viewer.
TEST_F(HelpViewer, RefusesAWordTooLongToLayOut) {
  using platform::qt::max_help_word_bytes;
  const Text too_long =
      "The help file " + probe_text() + " has a word too long to show (more than 16384 characters).";
  struct Case {
    QByteArray contents;
    bool shown;
  };
  // The runs in numbers, with the bound at 16384: in the third row 3 + 16377 + 4 is exactly the
  // bound and is shown; in the fourth 3 + 8192 + 3 + 8192 + 8 = 16398 is refused, as tags do not
  // break a run. In the first two rows the spaces cut off start and end, so only the letters
  // count. Zero bytes do not break a run either.
  const Case cases[] = {
      {"start " + QByteArray(max_help_word_bytes, 'a') + " end", true},
      {"start " + QByteArray(max_help_word_bytes + 1, 'a') + " end", false},
      {"<p>" + QByteArray(max_help_word_bytes - 7, 'b') + "</p>", true},  // the tags are part of the run
      {"<p>" + QByteArray(max_help_word_bytes / 2, 'b') + "<b>" + QByteArray(max_help_word_bytes / 2, 'b') + "</b></p>",
       false},
      {QByteArray(64 * 1024, '\0'), false},
  };
  for (const Case& c : cases) {
    write_beside(probe, c.contents);
    platform::gui_ShowHelp(probe_text());
    const Text shown = gui::help_viewer_text();
    // Comparing two truths checks both ways at once: a refused page must give the message and a
    // shown page must not. Only the first 20 bytes go into the failure text, since the contents
    // run to thousands.
    EXPECT_EQ(shown == too_long, !c.shown) << c.contents.left(20).toStdString() << "... of " << c.contents.size();
  }
}

TEST_F(HelpViewer, LooksOnlyBesideTheProgram) {
  write_beside(probe, "beside the program");
  const QString parent = QDir(beside_program()).absoluteFilePath(QStringLiteral(".."));
  // The same name one folder up, with different words, so that a request that climbs out of the
  // folder would show itself. The write helper records this path too, and TearDown removes it.
  write(QDir(parent).filePath(probe), "outside the program's folder");
  struct Case {
    Text requested;
    Text shown;
  };
  // Only the last part of a request is looked up, whichever slash divides it: sub/../../name
  // becomes name, and /etc/passwd becomes passwd, which is not beside the program. For .. and /
  // the row leaves out the name that the message gives.
  const Case cases[] = {
      {"../" + probe_text(), "beside the program"},
      {"..\\" + probe_text(), "beside the program"},
      {"sub/../../" + probe_text(), "beside the program"},
      {(QDir(parent).filePath(probe)).toStdString(), "beside the program"},
      {"/etc/passwd", "The help file passwd was not found beside the program."},
      {"..", "was not found beside the program"},
      {"/", "was not found beside the program"},
  };
  for (const Case& c : cases) {
    platform::gui_ShowHelp(c.requested);
    const Text shown = gui::help_viewer_text();
    EXPECT_TRUE(contains(shown, c.shown)) << c.requested << " showed: " << shown;
    EXPECT_FALSE(contains(shown, "outside")) << c.requested;
    EXPECT_FALSE(contains(shown, "root:")) << c.requested;
  }
}

TEST_F(HelpViewer, ASecondCallReusesTheViewerAndOpensAtTheStart) {
  write_beside(probe, long_help_page());

  platform::gui_ShowHelp(probe_text());
  platform::qt::HelpViewer* first = platform::qt::open_help_viewer();
  ASSERT_NE(first, nullptr);
  // Lets the page be laid out; until then the scroll bar may have no range and its maximum would
  // be 0.
  QCoreApplication::processEvents();
  first->verticalScrollBar()->setValue(first->verticalScrollBar()->maximum());
  // Without this the later check for 0 would pass even if the second call left the position alone.
  ASSERT_GT(first->verticalScrollBar()->value(), 0) << "the file is long enough to scroll";

  platform::gui_ShowHelp(probe_text());
  EXPECT_EQ(platform::qt::open_help_viewer(), first);
  EXPECT_EQ(first->verticalScrollBar()->value(), 0) << "opened again at its contents";
  int viewers = 0;
  // Counts hidden viewers as well, so one that was put aside instead of reused would be found.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<platform::qt::HelpViewer*>(w) != nullptr) ++viewers;
  EXPECT_EQ(viewers, 1);

  platform::gui_ShowHelp("another_absent.hlp");
  EXPECT_EQ(platform::qt::open_help_viewer(), first);
  EXPECT_EQ(gui::help_viewer_text(), "The help file another_absent.hlp was not found beside the program.");
}

TEST_F(HelpViewer, ClosingAndOpeningAgain) {
  platform::gui_ShowHelp("absent.hlp");
  ASSERT_TRUE(gui::help_viewer_open());
  gui::close_help_viewer();
  EXPECT_FALSE(gui::help_viewer_open());
  EXPECT_EQ(gui::help_viewer_text(), "");
  platform::gui_ShowHelp("absent.hlp");
  EXPECT_TRUE(gui::help_viewer_open());
}

// The viewer beside the program's boxes and dialogs: they block the task
// window and each other, never the viewer.
namespace {

// Counts the key presses that the window system hands to a window. A window
// that a modal box or dialog blocks gets none.
class KeysReaching : public QObject {
 public:
  // Watches the native window and not the widget, because modal blocking stops keys before they
  // get that far. A null window is allowed and simply counts nothing.
  explicit KeysReaching(QWindow* window) : window_(window) {
    if (window_) window_->installEventFilter(this);
  }
  ~KeysReaching() override {
    if (window_) window_->removeEventFilter(this);
  }
  KeysReaching(const KeysReaching&) = delete;
  KeysReaching& operator=(const KeysReaching&) = delete;

  int count = 0;

  bool eventFilter(QObject*, QEvent* event) override {
    // One click sends a press and a release; only the press is counted. Returning false passes the
    // event on, which scrolls depends on: End and Home must still reach the viewer.
    if (event->type() == QEvent::KeyPress) ++count;
    return false;
  }

 private:
  // Turns null by itself if the window is destroyed while the filter is installed, and the
  // destructor then leaves it alone.
  QPointer<QWindow> window_;
};

// A key typed at `widget`'s window, the way the window system delivers it
// (modal blocking applies); whether the window got it. F24 does nothing
// anywhere in the program.
bool takes_keys(QWidget* widget, Qt::Key key = Qt::Key_F24) {
  // A widget has no window handle before its native window exists, so false can also mean that
  // there was nothing to type at.
  if (widget == nullptr || widget->windowHandle() == nullptr) return false;
  KeysReaching probe(widget->windowHandle());
  QTest::keyClick(widget->windowHandle(), key);
  QCoreApplication::processEvents();
  return probe.count > 0;
}

QWidget* task_widget() { return platform::qt::task_window_widget(); }

class HelpBesideBoxes : public gui_test::RealBoxTest {
 protected:
  void SetUp() override {
    RealBoxTest::SetUp();
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(probe));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(long_help_page());
  }
  void TearDown() override {
    RealBoxTest::TearDown();
    gui::close_help_viewer();
    QFile::remove(QDir(QCoreApplication::applicationDirPath()).filePath(probe));
  }

  // Opens the long help file and lets it lay out; the viewer, at its start.
  platform::qt::HelpViewer* open_viewer() {
    platform::gui_ShowHelp(platform::qt::from_qstring(probe));
    gui::process_events();
    return platform::qt::open_help_viewer();
  }

  // Scrolls the viewer with End (to its last line) or Home (back to its
  // start), typed at it; whether it got there from elsewhere.
  static bool scrolls(platform::qt::HelpViewer* viewer, Qt::Key key) {
    if (viewer == nullptr) return false;
    QScrollBar* bar = viewer->verticalScrollBar();
    const bool to_end = key == Qt::Key_End;
    // True must mean that the key moved the page, so a page without a range, or already at the
    // target, gives false at once. Order therefore matters to callers: Home can succeed only after
    // something has scrolled down.
    if (bar->maximum() == 0 || bar->value() == (to_end ? bar->maximum() : 0)) return false;
    takes_keys(viewer, key);
    return bar->value() == (to_end ? bar->maximum() : 0);
  }

  const QString probe = QStringLiteral("gui_help_beside_%1.hlp").arg(QCoreApplication::applicationPid());
};

}  // namespace

TEST_F(HelpBesideBoxes, TheViewerScrollsWhileAQuestionBoxShutsTheTaskWindow) {
  using namespace gui_test;
  std::vector<std::string> log;
  int answer = -1;
  bool box_seen = false, viewer_scrolled = false, task_took_keys = true, commands_shut = false;
  bool task_takes_keys_after = false;
  // Runs while dlg_Ask waits for its answer, so everything seen here is the state under an open
  // box. Pressing button 0 at the end is what lets dlg_Ask return, with 0 as the answer.
  gui::on_each_box([&](const gui::BoxInfo&) {
    box_seen = true;
    viewer_scrolled = scrolls(platform::qt::open_help_viewer(), Qt::Key_End);
    task_took_keys = takes_keys(task_widget());
    commands_shut = !gui::task_window_enabled();
    gui::choose_menu(id_second);  // must not reach the handler
    gui::box_press(0);
  });
  run_task_window(recording(log,
                            [&](Window, const Event& e) -> std::optional<long> {
                              if (const auto* m = std::get_if<e_menu>(&e); m && m->id == id_first) {
                                answer = dlg_Ask("Консультация"_t, "Вопрос : длинные уши ?"_t, {"Да"_t, "Нет"_t});
                                task_takes_keys_after = takes_keys(task_widget());
                                return 0;
                              }
                              return std::nullopt;
                            }),
                  {[&] {
                    ASSERT_NE(open_viewer(), nullptr);
                    // Drops e_create and whatever else came while the window opened, so the list
                    // compared below starts with the command. An e_menu(10007,0) in it would mean
                    // that the command chosen under the box got through.
                    log.clear();
                    gui::choose_menu(id_first);
                    gui::close_task_window();
                  }});
  EXPECT_TRUE(box_seen);
  EXPECT_TRUE(viewer_scrolled) << "the viewer takes the keyboard while the question box is open";
  EXPECT_FALSE(task_took_keys) << "the task window is blocked while the box is open";
  EXPECT_TRUE(commands_shut);
  EXPECT_TRUE(task_takes_keys_after) << "and takes keys again once the box has closed";
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(without_sizes(log), (std::vector<std::string>{"e_menu(10006,0)", "e_closerequest", "e_destroy"}));
}

TEST_F(HelpBesideBoxes, TheViewerScrollsWhileADialogAndANoteAboveItAreOpen) {
  using namespace gui_test;
  struct Seen {
    bool viewer_scrolled = false, task_took_keys = true, dialog_took_keys = false;
  };
  Seen with_dialog, with_note;
  // Under the note the dialog should be blocked, so here the failing start value is true and not
  // the default false.
  with_note.dialog_took_keys = true;
  bool note_seen = false, dialog_takes_keys_after = false;
  gui::on_each_box([&](const gui::BoxInfo&) {
    note_seen = true;
    // Home works here because the step under the dialog has already sent the viewer to its end.
    with_note.viewer_scrolled = scrolls(platform::qt::open_help_viewer(), Qt::Key_Home);
    with_note.task_took_keys = takes_keys(task_widget());
    with_note.dialog_took_keys = takes_keys(platform::testing::innermost_dialog());
    gui::box_press(0);
  });
  // Called when OK is clicked and before the dialog ends. The note therefore opens above a living
  // dialog, and the check after it still has a dialog to type at.
  auto dialog_handler = gui::ok_ends_dialog([&] {
    dlg_Note("Note", "from the dialog");
    dialog_takes_keys_after = takes_keys(platform::testing::innermost_dialog());
  });
  std::vector<std::string> log;
  run_task_window(recording(log, opens_dialog(dialog_handler)),
                  {[&] {
                    ASSERT_NE(open_viewer(), nullptr);
                    gui::run_later([&] {
                      with_dialog.viewer_scrolled = scrolls(platform::qt::open_help_viewer(), Qt::Key_End);
                      with_dialog.task_took_keys = takes_keys(task_widget());
                      with_dialog.dialog_took_keys = takes_keys(platform::testing::innermost_dialog());
                      // Last in the step, since it sets off the rest: the handler shows the note,
                      // the box callback looks and presses, the note returns, and only then does
                      // the dialog end.
                      gui::dialog_click(1);
                    });
                    gui::choose_menu(id_second);
                    gui::close_task_window();
                  }});
  EXPECT_TRUE(with_dialog.viewer_scrolled) << "the viewer takes the keyboard beside the dialog";
  EXPECT_FALSE(with_dialog.task_took_keys) << "the dialog blocks the task window";
  EXPECT_TRUE(with_dialog.dialog_took_keys) << "and takes keys itself";
  EXPECT_TRUE(note_seen);
  EXPECT_TRUE(with_note.viewer_scrolled) << "the viewer takes the keyboard beside the note";
  EXPECT_FALSE(with_note.task_took_keys) << "the note blocks the task window";
  EXPECT_FALSE(with_note.dialog_took_keys) << "and the dialog that owns it";
  EXPECT_TRUE(dialog_takes_keys_after) << "the dialog takes keys again once the note has closed";
}

TEST_F(HelpBesideBoxes, AProgramErrorBoxBlocksTheDialogAndTheTaskWindow) {
  using namespace gui_test;
  std::vector<Text> captions;
  bool task_took_keys = true, dialog_took_keys = true, commands_shut = false;
  gui::on_each_box([&](const gui::BoxInfo& box) {
    captions.push_back(box.caption);
    task_took_keys = takes_keys(task_widget());
    dialog_took_keys = takes_keys(platform::testing::innermost_dialog());
    commands_shut = !gui::task_window_enabled();
    gui::box_press(1);  // "No": nothing goes to the clipboard
  });
  auto dialog_handler = [](Window, const Event& e) -> std::optional<long> {
    // The error leaves the handler in the middle of the click. Nothing in this handler ends the
    // dialog, so the step goes on to the close box, which the handler declines and thereby lets
    // close.
    if (const auto* c = std::get_if<e_control>(&e); c && c->id == 1) raise_runtime_error(err_integer_overflow);
    return std::nullopt;
  };
  std::vector<std::string> log;
  run_task_window(recording(log, opens_dialog(dialog_handler)),
                  {[&] {
                    ASSERT_NE(open_viewer(), nullptr);
                    gui::run_later([&] {
                      gui::dialog_click(1);
                      gui::dialog_close_box();
                    });
                    gui::choose_menu(id_second);
                    gui::close_task_window();
                  }});
  EXPECT_EQ(captions, (std::vector<Text>{"Program Error"}));
  EXPECT_FALSE(task_took_keys);
  EXPECT_FALSE(dialog_took_keys);
  EXPECT_TRUE(commands_shut);
}

TEST_F(HelpBesideBoxes, TheViewerEndsWithTheTaskWindow) {
  using namespace gui_test;
  bool open_while_running = false, shown_after_destroy = true, left_after_destroy = false;
  // Null once the viewer is deleted, which tells a viewer that is only hidden from one that is
  // gone.
  QPointer<platform::qt::HelpViewer> viewer;
  std::vector<std::string> log;
  run_task_window(recording(log), {[&] {
                    viewer = open_viewer();
                    open_while_running = gui::help_viewer_open();
                    gui::close_task_window();
                    // Read after the window has closed but inside its script: the viewer must be
                    // hidden and not yet deleted. The check for null after run_task_window covers
                    // the later deletion.
                    shown_after_destroy = viewer && viewer->isVisible();
                    left_after_destroy = !viewer.isNull();
                  }});
  EXPECT_TRUE(open_while_running);
  EXPECT_FALSE(shown_after_destroy) << "the viewer goes out of sight with the task window";
  EXPECT_TRUE(left_after_destroy) << "until gui_Init is done with the window";
  EXPECT_TRUE(viewer.isNull()) << "the viewer does not outlive gui_Init";
  EXPECT_EQ(platform::qt::open_help_viewer(), nullptr);
}

// The viewer beside a task window with both bars, as the programs have it.
namespace {

// The tests measure inside the steps and compare after run, as the task window and its bars exist
// only while the steps run.
class HelpOverTaskWindow : public gui_test::GuiTest {
 protected:
  void TearDown() override { gui::close_help_viewer(); }

  // Runs the task window with a toolbar and a help line and the steps.
  void run(std::function<void()> steps) {
    using namespace gui_test;
    std::vector<std::string> log;
    run_task_window(recording(log,
                              [](Window w, const Event& e) -> std::optional<long> {
                                // The bars are made while the window is being created, so they are
                                // in place before the first step measures anything.
                                if (std::holds_alternative<e_create>(e)) {
                                  TOOLBAR_CREATE(tb_top, w, {test_button(10035, "Help;Help")});
                                  TOOLBAR_CREATE(tb_bottom, w, {test_help_line()});
                                  return 0;
                                }
                                return std::nullopt;
                              }),
                    {[steps] {
                      steps();
                      gui::close_task_window();
                    }});
  }

  static platform::qt::TaskWindow* task() { return platform::qt::current_task_window(); }
  // A widget's rectangle on the screen.
  static QRect on_screen(const QWidget* w, const QRect& r) { return QRect(w->mapToGlobal(r.topLeft()), r.size()); }
  static QToolBar* bar(Qt::ToolBarArea area) {
    for (QToolBar* b : task()->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
      if (task()->toolBarArea(b) == area) return b;
    return nullptr;
  }
  static int viewers() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<platform::qt::HelpViewer*>(w) != nullptr && w->isVisible()) ++count;
    return count;
  }
};

}  // namespace

TEST_F(HelpOverTaskWindow, OpensOverTheClientAreaBelowTheBarsNamedAfterTheProgram) {
  QRect viewer_frame, client_area, toolbar, help_line;
  QString title;
  run([&] {
    platform::gui_ShowHelp("absent.hlp");
    gui::process_events();
    platform::qt::HelpViewer* viewer = platform::qt::open_help_viewer();
    ASSERT_NE(viewer, nullptr);
    // Includes the title bar and borders, so the whole window has to fit and not just its
    // contents.
    viewer_frame = viewer->frameGeometry();
    title = viewer->windowTitle();
    client_area = on_screen(task(), task()->mdi_rect());
    toolbar = on_screen(bar(Qt::TopToolBarArea), bar(Qt::TopToolBarArea)->rect());
    help_line = on_screen(bar(Qt::BottomToolBarArea), bar(Qt::BottomToolBarArea)->rect());
  });
  EXPECT_TRUE(client_area.contains(viewer_frame))
      << "viewer " << viewer_frame.x() << "," << viewer_frame.y() << " " << viewer_frame.width() << "x"
      << viewer_frame.height() << " in " << client_area.x() << "," << client_area.y() << " " << client_area.width()
      << "x" << client_area.height();
  EXPECT_GT(viewer_frame.top(), toolbar.bottom()) << "below the menu bar and the toolbar";
  EXPECT_LT(viewer_frame.bottom(), help_line.top()) << "above the help line";
  // At least half the width. Doubling avoids the loss of a halved odd number: for a client area of
  // 641, 320 fails and 321 passes, whereas 641 / 2 would let 320 through.
  EXPECT_GE(viewer_frame.width() * 2, client_area.width()) << "and big enough to read";
  EXPECT_EQ(title, platform::qt::to_qstring("Тест"_t) + QStringLiteral(" - Help"));
}

TEST_F(HelpOverTaskWindow, EscCtrlWAndTheCloseBoxCloseIt) {
  struct Case {
    const char* way;
    std::function<void(QWindow*)> close;
  };
  const Case cases[] = {
      {"Esc", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
      {"Ctrl+W", [](QWindow* w) { QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier); }},
      // What a window manager's close box asks of the window.
      {"close box", [](QWindow* w) { w->close(); }},
  };
  struct Seen {
    bool open_before = false, open_after = true, task_there = false, task_has_keyboard = false;
  };
  std::vector<Seen> seen;
  run([&] {
    for (const Case& c : cases) {
      Seen s;
      platform::gui_ShowHelp("absent.hlp");
      gui::process_events();
      s.open_before = gui::help_viewer_open();
      c.close(platform::qt::open_help_viewer()->windowHandle());
      gui::process_events();
      s.open_after = gui::help_viewer_open();
      s.task_there = gui::task_window_exists();
      s.task_has_keyboard = QApplication::activeWindow() == task();
      seen.push_back(s);
    }
  });
  ASSERT_EQ(seen.size(), std::size(cases));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i].open_before) << cases[i].way;
    EXPECT_FALSE(seen[i].open_after) << cases[i].way << " closes the viewer";
    EXPECT_TRUE(seen[i].task_there) << cases[i].way << " leaves the program running";
    EXPECT_TRUE(seen[i].task_has_keyboard) << cases[i].way << " gives the keyboard back to the task window";
  }
}

TEST_F(HelpOverTaskWindow, HelpAgainBringsTheOneViewerToTheFrontWhereTheUserLeftIt) {
  bool task_was_active = false, viewer_active = false, same = false;
  QPoint left_at, now_at;
  int count = 0;
  run([&] {
    platform::gui_ShowHelp("absent.hlp");
    gui::process_events();
    // A QPointer, so that if the second call replaced the viewer this would turn null instead of
    // pointing at a deleted window.
    QPointer<platform::qt::HelpViewer> first = platform::qt::open_help_viewer();
    ASSERT_NE(first, nullptr);
    first->move(first->pos() + QPoint(30, 20));  // the user moves it
    // Read back instead of computed, because the window system may place the window elsewhere than
    // asked.
    left_at = first->pos();
    // Takes the keyboard away from the viewer first; otherwise it would still be active at the end
    // whatever the second call did.
    task()->activateWindow();
    gui::process_events();
    task_was_active = QApplication::activeWindow() == task();
    platform::gui_ShowHelp("absent.hlp");
    gui::process_events();
    same = platform::qt::open_help_viewer() == first;
    viewer_active = QApplication::activeWindow() == first;
    now_at = first->pos();
    count = viewers();
  });
  EXPECT_TRUE(task_was_active) << "the task window had been brought forward";
  EXPECT_TRUE(same);
  EXPECT_TRUE(viewer_active) << "the viewer comes to the front and takes the keyboard";
  EXPECT_EQ(now_at, left_at);
  EXPECT_EQ(count, 1);
}
