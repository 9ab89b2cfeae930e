#include "platform/qt/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <cctype>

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

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The longest run of bytes with no white space, where Qt could break a line.
qsizetype longest_word(const QByteArray& contents) {
  qsizetype longest = 0, run = 0;
  for (const char c : contents) {
    run = is_space(c) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// Help files are UTF-8: HTML when they start with a tag, else plain text.
bool is_html(const QByteArray& contents) {
  const auto first = std::find_if_not(contents.begin(), contents.end(), is_space);
  return first != contents.end() && *first == '<';
}

}  // namespace

QString bare_file_name(TextView file) {
  const std::size_t slash = file.find_last_of("/\\");
  const TextView bare = slash == TextView::npos ? file : file.substr(slash + 1);
  if (bare == "." || bare == "..") return {};
  return to_qstring(bare);
}

int help_nesting_depth(const QByteArray& html) {
  static constexpr const char* nesting[] = {"table", "ul", "ol", "dl", "div", "blockquote"};
  const qsizetype size = html.size();
  int depth = 0, deepest = 0;
  for (qsizetype at = html.indexOf('<'); at >= 0; at = html.indexOf('<', at + 1)) {
    if (html.mid(at, 4) == "<!--") {
      at = html.indexOf("-->", at + 4);
      if (at < 0) break;
      continue;
    }
    qsizetype name = at + 1;
    const bool closing = name < size && html[name] == '/';
    if (closing) ++name;
    qsizetype end = name;
    while (end < size && std::isalnum(static_cast<unsigned char>(html[end])) != 0) ++end;
    if (end < size && !is_space(html[end]) && html[end] != '>' && html[end] != '/') continue;
    const QByteArray tag = html.mid(name, end - name).toLower();
    if (std::none_of(std::begin(nesting), std::end(nesting), [&](const char* n) { return tag == n; })) continue;
    if (closing)
      depth = std::max(0, depth - 1);
    else
      deepest = std::max(deepest, ++depth);
  }
  return deepest;
}

HelpPage read_help_page(const QString& name) {
  const QFileInfo info(QDir(QCoreApplication::applicationDirPath()), name);
  if (name.isEmpty() || !info.exists())
    return {{}, QStringLiteral("The help file %1 was not found beside the program.").arg(name)};
  const QString unreadable = QStringLiteral("The help file %1 cannot be read.").arg(name);
  const QString too_large =
      QStringLiteral("The help file %1 is too large to show (more than %2 MB).").arg(name).arg(max_help_file_bytes >> 20);
  // Checked before opening: opening a pipe would wait for a writer.
  if (!info.isFile()) return {{}, unreadable};
  if (info.size() > max_help_file_bytes) return {{}, too_large};
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) return {{}, unreadable};
  // No more than the bound, even if the file has grown since.
  QByteArray contents = file.read(max_help_file_bytes + 1);
  if (contents.size() > max_help_file_bytes) return {{}, too_large};
  if (longest_word(contents) > max_help_word_bytes)
    return {{}, QStringLiteral("The help file %1 has a word too long to show (more than %2 characters).")
                    .arg(name)
                    .arg(max_help_word_bytes)};
  if (is_html(contents) && help_nesting_depth(contents) > max_help_nesting)
    return {{}, QStringLiteral("The help file %1 is nested too deeply to show (more than %2 levels).")
                    .arg(name)
                    .arg(max_help_nesting)};
  return {std::move(contents), {}};
}

HelpViewer::HelpViewer() : QTextBrowser(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("help_viewer"));
  setAccessibleName(QStringLiteral("Help"));
  setWindowTitle(QStringLiteral("Help"));
  setSearchPaths({QCoreApplication::applicationDirPath()});
  resize(640, 480);
  // Without a window manager there is no close box: the keys close it.
  auto* close_action = new QAction(QStringLiteral("Close"), this);
  close_action->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
  close_action->setShortcutContext(Qt::WindowShortcut);
  connect(close_action, &QAction::triggered, this, &QWidget::close);
  addAction(close_action);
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

void HelpViewer::place_over_task_window() {
  auto* task = qobject_cast<TaskWindow*>(task_.data());
  if (task == nullptr) return;
  setWindowTitle(QStringLiteral("%1 - Help").arg(task->windowTitle()));
  if (!task->isVisible() || task->isMinimized()) return;
  const QRect client = task->mdi_rect();
  const QRect area(task->mapToGlobal(client.topLeft()), client.size());
  // The viewer's frame, once a window manager adds one, is taken to be as
  // wide as the task window's own, so that the frame too stays off the bars.
  const QRect task_frame = task->frameGeometry(), task_inner = task->geometry();
  const QMargins frame(task_inner.left() - task_frame.left(), task_inner.top() - task_frame.top(),
                       task_frame.right() - task_inner.right(), task_frame.bottom() - task_inner.bottom());
  move(area.topLeft());  // where the frame goes
  resize(area.size().shrunkBy(frame).expandedTo(QSize(160, 120)));
}

void HelpViewer::show_file(const QString& name) {
  const HelpPage page = read_help_page(name);
  if (!page.refusal.isEmpty())
    setPlainText(page.refusal);
  else if (is_html(page.contents))
    setHtml(QString::fromUtf8(page.contents));
  else
    setPlainText(QString::fromUtf8(page.contents));
  moveCursor(QTextCursor::Start);
  ensureCursorVisible();
}

// With no window manager nobody gives the keyboard on when the viewer goes
// (it falls to the root window): it goes back to the open box or dialog, if
// any, else to the task window.
void HelpViewer::closeEvent(QCloseEvent* event) {
  const bool had_keyboard = isActiveWindow();
  QTextBrowser::closeEvent(event);
  if (!event->isAccepted() || !had_keyboard) return;
  QWidget* next = QApplication::activeModalWidget();
  if (next == nullptr && task_ != nullptr && task_->isVisible()) next = task_->window();
  if (next != nullptr) next->activateWindow();
}

HelpViewer* open_help_viewer() { return viewer().data(); }

}  // namespace platform::qt

namespace platform {

// One viewer: asked again, it shows the file again from its start and comes
// to the front where the user left it.
void gui_ShowHelp(TextView file) {
  auto& viewer = qt::viewer();
  if (viewer.isNull()) viewer = new qt::HelpViewer;
  viewer->belong_to(qt::task_window_widget());
  if (!viewer->isVisible()) viewer->place_over_task_window();
  viewer->show_file(qt::bare_file_name(file));
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

}  // namespace platform
