// The message window's own popup menu: copy, search, search again, font, clear.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "platform/qt/message_window.h"
#include "platform/testsupport/hang_guard.h"

namespace {

using platform::qt::MessageEditor;

// Runs `act` on the dialog or popup that opens next, from inside its loop;
// one of another kind is left to the fixture's guard.
template <class Widget>
void when_open(std::function<void(Widget&)> act) {
  // The zero-delay timer fires once an event loop runs, so this must be called before whatever
  // opens the dialog. `act` is copied in because the function returns first.
  QTimer::singleShot(0, [act] {
    QWidget* shown = QApplication::activePopupWidget();
    if (shown == nullptr) shown = QApplication::activeModalWidget();
    // The cast also gives null when nothing is open; `act` is then skipped.
    if (auto* widget = qobject_cast<Widget*>(shown)) act(*widget);
  });
}

class MessageEditorMenu : public ::testing::Test {
  platform::testing::HangGuard guard_{"a popup or dialog stayed open", 5};
};

// Call before search(): accept() ends the dialog's loop, so the text has to be in the field first.
void answer_search(const QString& text) {
  when_open<QDialog>([text](QDialog& dialog) {
    dialog.findChild<QLineEdit*>()->setText(text);
    dialog.accept();
  });
}

// sendEvent is synchronous: the menu opens, is read and closed inside it, so `items` is filled
// when the call returns.
QStringList popup_items(MessageEditor& editor) {
  QStringList items;
  when_open<QMenu>([&items](QMenu& menu) {
    for (QAction* action : menu.actions())
      if (!action->isSeparator()) items << action->text();
    menu.close();
  });
  // A scroll area receives context-menu events through its viewport, hence the target.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), editor.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(editor.viewport(), &event);
  return items;
}

void choose_from_popup(MessageEditor& editor, const QString& item) {
  when_open<QMenu>([item](QMenu& menu) {
    for (QAction* action : menu.actions())
      if (action->text() == item) {
        // close() picks nothing, so the action is triggered by hand, once the popup is out of the
        // way.
        menu.close();
        action->trigger();
        return;
      }
    // No match still closes the menu; otherwise its loop would go on until the guard steps in.
    menu.close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), editor.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(editor.viewport(), &event);
}

TEST_F(MessageEditorMenu, OffersItsFiveCommandsInOrder) {
  MessageEditor editor(nullptr);
  EXPECT_EQ(popup_items(editor),
            (QStringList{"&Copy", "&Search...", "Search &again", "&Font", "C&lear"}));
}

TEST_F(MessageEditorMenu, SearchFindsTheTextAndSearchAgainTheNextOne) {
  MessageEditor editor(nullptr);
  editor.setPlainText("alpha\nbeta\nalpha beta");
  answer_search("beta");
  editor.search();
  EXPECT_EQ(editor.textCursor().selectedText(), "beta");
  // Both hits read "beta", so the start tells them apart: 6 on the second line, then 17 on the
  // third.
  const int first = editor.textCursor().selectionStart();
  editor.search_again();
  EXPECT_EQ(editor.textCursor().selectedText(), "beta");
  EXPECT_GT(editor.textCursor().selectionStart(), first);
}

TEST_F(MessageEditorMenu, ACancelledSearchChangesNothing) {
  MessageEditor editor(nullptr);
  editor.setPlainText("alpha");
  when_open<QDialog>([](QDialog& dialog) { dialog.reject(); });
  editor.search();
  EXPECT_FALSE(editor.textCursor().hasSelection());
}

TEST_F(MessageEditorMenu, CopyPutsTheSelectionOnTheClipboardAndClearEmptiesTheEditor) {
  MessageEditor editor(nullptr);
  editor.setPlainText("alpha beta");
  QTextCursor cursor = editor.textCursor();
  // Anchor 6 and position 10 select "beta"; textCursor() gives a copy, so it has to be set back.
  cursor.setPosition(6);
  cursor.setPosition(10, QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
  // Emptied so that text left from earlier cannot pass for the copy.
  QApplication::clipboard()->clear();
  choose_from_popup(editor, "&Copy");
  EXPECT_EQ(QApplication::clipboard()->text(), "beta");
  choose_from_popup(editor, "C&lear");
  EXPECT_TRUE(editor.toPlainText().isEmpty());
}

TEST_F(MessageEditorMenu, FontTakesWhatTheFontDialogChose) {
  MessageEditor editor(nullptr);
  QFont wanted = editor.font();
  // Seven points more, so an unchanged font fails the comparison.
  wanted.setPointSize(editor.font().pointSize() + 7);
  when_open<QFontDialog>([wanted](QFontDialog& dialog) {
    dialog.setCurrentFont(wanted);
    dialog.accept();
  });
  editor.choose_font();
  EXPECT_EQ(editor.font().pointSize(), wanted.pointSize());
}

}  // namespace
