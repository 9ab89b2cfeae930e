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
#include <QWindow>
#include <string>

#include "gui_window_fixture.h"
#include "platform/boxes.h"
#include "platform/gui.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/modal.h"
#include "platform/qt/qt_box_host.h"
#include "platform/qt/text_qt.h"
#include "platform/runtime.h"
#include "platform/testing.h"

using namespace platform::literals;
using platform::Text;
namespace gui = platform::testing;

namespace {

bool contains(const Text& text, const Text& part) { return text.find(part) != Text::npos; }

class HelpViewer : public ::testing::Test {
 protected:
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
  EXPECT_EQ(platform::qt::open_help_viewer()->windowTitle(), probe);
}

TEST_F(HelpViewer, ShowsAFileWithoutATagAsPlainText) {
  write_beside(probe, "Plain help: 1 < 2 and <b>stays</b>\n");
  platform::gui_ShowHelp(probe_text());
  EXPECT_TRUE(contains(gui::help_viewer_text(), "Plain help: 1 < 2 and <b>stays</b>"));
}

TEST_F(HelpViewer, AMissingFileIsSaidPlainly) {
  platform::gui_ShowHelp("torvik_win_absent.hlp");
  EXPECT_TRUE(gui::help_viewer_open());
  EXPECT_EQ(gui::help_viewer_text(), "The help file torvik_win_absent.hlp was not found beside the program.");
}

TEST_F(HelpViewer, AFolderOfThatNameIsNoHelpFile) {
  ASSERT_TRUE(QDir(beside_program()).mkdir(folder));
  platform::gui_ShowHelp(platform::qt::from_qstring(folder));
  EXPECT_TRUE(contains(gui::help_viewer_text(), "was not found beside the program"));
}

TEST_F(HelpViewer, LooksOnlyBesideTheProgram) {
  write_beside(probe, "beside the program");
  const QString parent = QDir(beside_program()).absoluteFilePath(QStringLiteral(".."));
  write(QDir(parent).filePath(probe), "outside the program's folder");
  struct Case {
    Text requested;
    Text shown;
  };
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
  QByteArray long_text = "<html><body><h1>Contents</h1>";
  for (int i = 0; i < 400; ++i) long_text += "<p>line " + QByteArray::number(i) + "</p>";
  long_text += "</body></html>";
  write_beside(probe, long_text);

  platform::gui_ShowHelp(probe_text());
  platform::qt::HelpViewer* first = platform::qt::open_help_viewer();
  ASSERT_NE(first, nullptr);
  QCoreApplication::processEvents();
  first->verticalScrollBar()->setValue(first->verticalScrollBar()->maximum());
  ASSERT_GT(first->verticalScrollBar()->value(), 0) << "the file is long enough to scroll";

  platform::gui_ShowHelp(probe_text());
  EXPECT_EQ(platform::qt::open_help_viewer(), first);
  EXPECT_EQ(first->verticalScrollBar()->value(), 0) << "opened again at its contents";
  int viewers = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<platform::qt::HelpViewer*>(w) != nullptr) ++viewers;
  EXPECT_EQ(viewers, 1);

  platform::gui_ShowHelp("another_absent.hlp");
  EXPECT_EQ(platform::qt::open_help_viewer(), first);
  EXPECT_EQ(first->windowTitle(), QStringLiteral("another_absent.hlp"));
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
    if (event->type() == QEvent::KeyPress) ++count;
    return false;
  }

 private:
  QPointer<QWindow> window_;
};

// A key typed at `widget`'s window, the way the window system delivers it
// (modal blocking applies); whether the window got it. F24 does nothing
// anywhere in the program.
bool takes_keys(QWidget* widget, Qt::Key key = Qt::Key_F24) {
  if (widget == nullptr || widget->windowHandle() == nullptr) return false;
  KeysReaching probe(widget->windowHandle());
  QTest::keyClick(widget->windowHandle(), key);
  QCoreApplication::processEvents();
  return probe.count > 0;
}

QWidget* task_widget() { return platform::qt::task_window_widget(); }

class HelpBesideBoxes : public gui_test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    platform::qt::install_qt_box_host();
    QByteArray text = "<html><body><h1>Contents</h1>";
    for (int i = 0; i < 400; ++i) text += "<p>line " + QByteArray::number(i) + "</p>";
    text += "</body></html>";
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(probe));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  void TearDown() override {
    gui::on_each_box({});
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
  with_note.dialog_took_keys = true;
  bool note_seen = false, dialog_takes_keys_after = false;
  gui::on_each_box([&](const gui::BoxInfo&) {
    note_seen = true;
    with_note.viewer_scrolled = scrolls(platform::qt::open_help_viewer(), Qt::Key_Home);
    with_note.task_took_keys = takes_keys(task_widget());
    with_note.dialog_took_keys = takes_keys(qt::ResDialog::innermost());
    gui::box_press(0);
  });
  auto dialog_handler = [&](Window dialog, const Event& e) -> std::optional<long> {
    if (const auto* c = std::get_if<e_control>(&e); c && c->id == 1) {
      dlg_Note("Note", "from the dialog");
      dialog_takes_keys_after = takes_keys(qt::ResDialog::innermost());
      win_Destroy(dialog);
      return 0;
    }
    return std::nullopt;
  };
  std::vector<std::string> log;
  run_task_window(recording(log, opens_dialog(dialog_handler)),
                  {[&] {
                    ASSERT_NE(open_viewer(), nullptr);
                    gui::run_later([&] {
                      with_dialog.viewer_scrolled = scrolls(platform::qt::open_help_viewer(), Qt::Key_End);
                      with_dialog.task_took_keys = takes_keys(task_widget());
                      with_dialog.dialog_took_keys = takes_keys(qt::ResDialog::innermost());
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
    dialog_took_keys = takes_keys(qt::ResDialog::innermost());
    commands_shut = !gui::task_window_enabled();
    gui::box_press(1);  // "No": nothing goes to the clipboard
  });
  auto dialog_handler = [](Window, const Event& e) -> std::optional<long> {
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
  QPointer<platform::qt::HelpViewer> viewer;
  std::vector<std::string> log;
  run_task_window(recording(log), {[&] {
                    viewer = open_viewer();
                    open_while_running = gui::help_viewer_open();
                    gui::close_task_window();
                    shown_after_destroy = viewer && viewer->isVisible();
                    left_after_destroy = !viewer.isNull();
                  }});
  EXPECT_TRUE(open_while_running);
  EXPECT_FALSE(shown_after_destroy) << "the viewer goes out of sight with the task window";
  EXPECT_TRUE(left_after_destroy) << "until gui_Init is done with the window";
  EXPECT_TRUE(viewer.isNull()) << "the viewer does not outlive gui_Init";
  EXPECT_EQ(platform::qt::open_help_viewer(), nullptr);
}
