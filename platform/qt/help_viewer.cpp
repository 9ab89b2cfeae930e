#include "platform/qt/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "platform/gui.h"
#include "platform/qt/modal.h"
#include "platform/qt/task_window.h"
#include "platform/qt/text_qt.h"

namespace platform::qt {
namespace {

QPointer<HelpViewer>& viewer() {
  static QPointer<HelpViewer> instance;
  return instance;
}

// Help files are UTF-8: HTML when they start with a tag, else plain text.
void show_contents(QTextBrowser& browser, const QString& contents) {
  if (contents.trimmed().startsWith(QLatin1Char('<')))
    browser.setHtml(contents);
  else
    browser.setPlainText(contents);
}

}  // namespace

QString bare_file_name(TextView file) {
  const std::size_t slash = file.find_last_of("/\\");
  const TextView bare = slash == TextView::npos ? file : file.substr(slash + 1);
  if (bare == "." || bare == "..") return {};
  return to_qstring(bare);
}

HelpViewer::HelpViewer() : QTextBrowser(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("help_viewer"));
  setAccessibleName(QStringLiteral("Help"));
  setSearchPaths({QCoreApplication::applicationDirPath()});
  resize(640, 480);
}

void HelpViewer::belong_to(QWidget* task) {
  if (task == task_) return;
  disconnect(task_gone_);
  disconnect(task_deleted_);
  task_ = task;
  if (task == nullptr) return;
  setWindowIcon(task->windowIcon());
  // The program ends with its task window: the viewer goes out of sight at
  // once and is deleted with the window's widget, when gui_Init is done
  // with it and no loop of the viewer's can still be running.
  if (auto* window = qobject_cast<TaskWindow*>(task))
    task_gone_ = connect(window, &TaskWindow::gone, this, &QWidget::hide);
  task_deleted_ = connect(task, &QObject::destroyed, this, [this] { delete this; });
}

void HelpViewer::show_file(const QString& name) {
  setWindowTitle(name.isEmpty() ? QStringLiteral("Help") : name);
  const QFileInfo info(QDir(QCoreApplication::applicationDirPath()), name);
  QFile file(info.filePath());
  if (name.isEmpty() || !info.isFile()) {
    setPlainText(QStringLiteral("The help file %1 was not found beside the program.").arg(name));
  } else if (!file.open(QIODevice::ReadOnly)) {
    setPlainText(QStringLiteral("The help file %1 could not be read.").arg(name));
  } else {
    show_contents(*this, QString::fromUtf8(file.readAll()));
  }
  moveCursor(QTextCursor::Start);
  ensureCursorVisible();
}

HelpViewer* open_help_viewer() { return viewer().data(); }

}  // namespace platform::qt

namespace platform {

void gui_ShowHelp(TextView file) {
  auto& viewer = qt::viewer();
  if (viewer.isNull()) viewer = new qt::HelpViewer;
  viewer->belong_to(qt::task_window_widget());
  viewer->show_file(qt::bare_file_name(file));
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

}  // namespace platform
