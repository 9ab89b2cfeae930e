// The box side of the test driver: reads and works the real boxes the way a
// user does, through their buttons, their field and the keyboard.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "platform/qt/box_names.h"
#include "platform/qt/text_qt.h"
#include "platform/testsupport/readable_text.h"
#include "platform/testsupport/testing.h"

namespace platform::testing {
namespace {

// Looks at the active modal widget alone, so a box covered by another modal dialog counts as not
// open, and so does one that is already hidden.
QWidget* current_box() {
  QWidget* modal = QApplication::activeModalWidget();
  return qt::is_box(modal) && modal->isVisible() ? modal : nullptr;
}

// Buttons are found by numbered names, and the count so far is the next number to look for. A
// button's place in the result is therefore its index, and the search stops at the first gap: with
// 0, 1 and 3 present, two are returned.
std::vector<QPushButton*> buttons_of(QWidget* box) {
  std::vector<QPushButton*> buttons;
  while (auto* button = box->findChild<QPushButton*>(qt::box_button_name(static_cast<int>(buttons.size()))))
    buttons.push_back(button);
  return buttons;
}

// A QMessageBox holds its own text; other boxes are read through their named label, and one that
// has neither gives an empty string.
QString body_of(QWidget* box) {
  if (auto* message = qobject_cast<QMessageBox*>(box)) return message->text();
  if (auto* label = box->findChild<QLabel*>(QLatin1String(qt::box_text_name))) return label->text();
  return {};
}

// Takes a copy of the box's state, so the result stays valid after the box has closed.
// default_button keeps its -1 when no button is the default.
BoxInfo info_of(QWidget* box) {
  BoxInfo info;
  info.caption = qt::from_qstring(box->windowTitle());
  info.text = qt::from_qstring(body_of(box));
  const auto buttons = buttons_of(box);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    info.buttons.push_back(qt::from_qstring(buttons[i]->text()));
    if (buttons[i]->isDefault()) info.default_button = static_cast<int>(i);
  }
  if (auto* field = box->findChild<QLineEdit*>(QLatin1String(qt::box_input_name))) {
    info.has_input = true;
    info.input = qt::from_qstring(field->text());
    // In an empty field both texts are equal, so hasSelectedText is needed to keep it from
    // counting as selected.
    info.input_selected = field->hasSelectedText() && field->selectedText() == field->text();
    info.input_focused = box->focusWidget() == field;
  }
  return info;
}

// The key goes to the widget with the focus, as from a keyboard. What that widget leaves
// unhandled, Qt passes up to its parents, which is how Return or Escape typed in a field can reach
// the box.
void press_key(Qt::Key key) {
  QWidget* box = current_box();
  if (box == nullptr) return;
  QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  if (QPointer<QWidget> still = target; still) {
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(still, &release);
  }
  QCoreApplication::processEvents();
}

void replace_input(const QString& text) {
  QWidget* box = current_box();
  if (box == nullptr) return;
  auto* field = box->findChild<QLineEdit*>(QLatin1String(qt::box_input_name));
  if (field == nullptr) return;
  // insert replaces the selection; without selecting first, the new text would be added to the old
  // at the cursor.
  field->selectAll();
  field->insert(text);
  QCoreApplication::processEvents();
}

// Watches for boxes being shown and acts inside each one's modal loop.
class BoxWatcher : public QObject {
 public:
  std::function<void(const BoxInfo&)> act;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && act) {
      auto* widget = qobject_cast<QWidget*>(object);
      if (qt::is_box(widget)) {
        // Queued, so that it runs once the box's own loop is turning.
        QTimer::singleShot(0, this, [this, box = QPointer<QWidget>(widget)] {
          // Between the show event and this call the box may have been deleted or hidden, or the
          // function cleared, so all three are checked again.
          if (box.isNull() || !box->isVisible() || !act) return;
          const auto step = act;  // the step may replace the watcher's function
          step(info_of(box));
        });
      }
    }
    // The base filter returns false, so the watched events still reach their widgets.
    return QObject::eventFilter(object, event);
  }
};

// Made on first use and installed on the application object, so that must exist before the first
// call. The filter then sees events for every widget of the program's main thread, and the
// application owns the watcher.
BoxWatcher& watcher() {
  static BoxWatcher* instance = [] {
    auto* w = new BoxWatcher;
    w->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(w);
    return w;
  }();
  return *instance;
}

}  // namespace

std::optional<BoxInfo> open_box() {
  QWidget* box = current_box();
  if (box == nullptr) return std::nullopt;
  return info_of(box);
}

void on_each_box(std::function<void(const BoxInfo&)> act) { watcher().act = std::move(act); }

// An index outside the box's buttons is ignored, as is a call with no box open. A test that
// depends on the press must therefore check its effect.
void box_press(int button_index) {
  QWidget* box = current_box();
  if (box == nullptr) return;
  const auto buttons = buttons_of(box);
  if (button_index < 0 || button_index >= static_cast<int>(buttons.size())) return;
  buttons[static_cast<std::size_t>(button_index)]->click();
  QCoreApplication::processEvents();
}

void box_type(TextView text) { replace_input(qt::to_qstring(text)); }

void box_type_unicode(const char* utf8) { replace_input(QString::fromUtf8(utf8)); }

void box_key_enter() { press_key(Qt::Key_Return); }

void box_key_escape() { press_key(Qt::Key_Escape); }

void box_close() {
  if (QWidget* box = current_box()) {
    box->close();
    QCoreApplication::processEvents();
  }
}

// The question box with three buttons prints as [Ask] "Go on?" buttons(Yes;No;Later;).
void PrintTo(const BoxWords& box, std::ostream* os) {
  *os << "[" << utf8(box.caption) << "] \"" << utf8(box.text) << "\" buttons(";
  for (const Text& b : box.buttons) *os << utf8(b) << ";";
  *os << ")";
}

}  // namespace platform::testing
