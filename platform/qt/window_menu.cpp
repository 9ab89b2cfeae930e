/*
 * Builds a menu of three fixed commands followed by a numbered list of the visible document
 * windows. The list is a snapshot taken each time the menu is about to show, and document_of reads
 * that same snapshot, so an id means the entry last listed. Choosing an entry only emits its id;
 * carry_out does the work for the fixed commands.
 */
#include "platform/qt/window_menu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/gui.h"

namespace platform::qt {

WindowMenu::WindowMenu(QMdiArea* area, QWidget* parent) : QMenu(QStringLiteral("&Window"), parent), area_(area) {
  const std::pair<int, const char*> commands[] = {
      {cmd_window_tile, "&Tile"}, {cmd_window_cascade, "&Cascade"}, {cmd_window_arrange, "&Arrange Icons"}};
  for (const auto& [id, text] : commands) {
    QAction* action = addAction(QString::fromLatin1(text));
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id = id] { emit chosen(id); });
  }
  connect(this, &QMenu::aboutToShow, this, &WindowMenu::rebuild_document_entries);
}

void WindowMenu::rebuild_document_entries() {
  // The separator is in this list as well, so it goes with the entries. deleteLater keeps an
  // action alive while its own signal may still be on the way.
  for (QAction* action : document_actions_) {
    removeAction(action);
    action->deleteLater();
  }
  document_actions_.clear();
  documents_.clear();
  int id = cmd_window_first_document;
  for (QMdiSubWindow* document : area_->subWindowList()) {
    // Hidden windows get no number, so ids follow the visible windows without gaps.
    if (document->isHidden()) continue;
    if (documents_.empty()) document_actions_.push_back(addSeparator());
    // The third visible window gets cmd_window_first_document + 2 and the text "&3" plus its
    // title.
    const int number = id - cmd_window_first_document + 1;
    QAction* action = addAction(QStringLiteral("&%1 %2").arg(number).arg(document->windowTitle()));
    action->setData(id);
    action->setCheckable(true);
    action->setChecked(document == area_->activeSubWindow());
    connect(action, &QAction::triggered, this, [this, id] { emit chosen(id); });
    document_actions_.push_back(action);
    documents_.emplace_back(document);
    ++id;
  }
}

QMdiSubWindow* WindowMenu::document_of(int id) const {
  const int index = id - cmd_window_first_document;
  if (index < 0 || index >= static_cast<int>(documents_.size())) return nullptr;
  // Null as well when the document was deleted after the list was built.
  return documents_[static_cast<std::size_t>(index)].data();
}

QAction* WindowMenu::action_of(int id) const {
  // A separator carries no data, which toInt reads as 0, so it would otherwise match id 0.
  for (QAction* action : actions())
    if (!action->isSeparator() && action->data().toInt() == id) return action;
  return nullptr;
}

bool WindowMenu::carry_out(int id) {
  switch (id) {
    case cmd_window_tile: area_->tileSubWindows(); return true;
    case cmd_window_cascade: area_->cascadeSubWindows(); return true;
    case cmd_window_arrange: arrange_icons(); return true;
    default: return false;
  }
}

// Lines the minimised document windows up along the bottom, left to right.
void WindowMenu::arrange_icons() {
  const QRect area = area_->viewport()->rect();
  int x = 0;
  for (QMdiSubWindow* document : area_->subWindowList()) {
    if (document->isHidden() || !document->isMinimized()) continue;
    // Three icons 160 wide land at x = 0, 160 and 320, each with its bottom on the viewport's
    // edge.
    document->move(x, area.height() - document->height());
    x += document->width();
  }
}

}  // namespace platform::qt
