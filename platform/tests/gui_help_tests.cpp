// The help viewer: a file beside the program, shown without blocking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <string>

#include "platform/gui.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/modal.h"
#include "platform/qt/text_qt.h"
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
