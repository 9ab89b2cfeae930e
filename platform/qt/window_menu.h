// The GUI library's "&Window" popup: tile, cascade, arrange icons, and the
// open document windows from 9300 on.
#pragma once

#include <QMenu>
#include <QPointer>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace platform::qt {

class WindowMenu : public QMenu {
  Q_OBJECT
 public:
  WindowMenu(QMdiArea* area, QWidget* parent);

  // Lists the open document windows again (done each time the menu opens).
  void rebuild_document_entries();
  // The document window of entry `id` (9300 up) in the current list.
  QMdiSubWindow* document_of(int id) const;
  // The action of a command id in this menu, nullptr when none.
  QAction* action_of(int id) const;
  // Tiles, cascades or arranges the document windows for 9201 to 9203, the
  // library's own commands; false for any other id.
  bool carry_out(int id);

 signals:
  // An entry was chosen; it reaches the task window as a command, which
  // decides what follows.
  void chosen(int id);

 private:
  void arrange_icons();

  QMdiArea* area_;
  std::vector<QPointer<QMdiSubWindow>> documents_;
  std::vector<QAction*> document_actions_;
};

}  // namespace platform::qt
