#include "platform/qt/context_field.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

#include "platform/qt/text_qt.h"
#include "platform/qt/toolbar_button.h"
#include "platform/qt/toolbox_font.h"
#include "platform/qt/window_registry.h"

namespace platform::qt {
namespace {

// What any one line of text needs, empty or not, measured as the label
// measures its text: the bar keeps one height, and so does the client area
// between the bars.
int one_line_height(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const int line = metrics.boundingRect(QRect(0, 0, 4096, 4096), int(label.alignment()), QStringLiteral("Xg")).height();
  const QMargins margins = label.contentsMargins();
  return std::max(line + margins.top() + margins.bottom() + 2 * label.margin(), label.sizeHint().height());
}

}  // namespace

ContextField::ContextField(const tb_text& field, Window parent_window, QWidget* parent)
    : QLabel(parent),
      id_(field.id),
      context_(field.style == tb_context),
      parent_window_(parent_window),
      initial_text_(to_qstring(field.initial_text)) {
  setFixedWidth(field.width);
  setFont(toolbox_font(field.font_family, field.font_style, field.font_size));
  setFixedHeight(one_line_height(*this));
  const auto colour = static_cast<unsigned long>(field.color);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)));
  setPalette(palette);
  // The name a screen reader reads is the text shown; what the field is goes in the description.
  setAccessibleDescription(QStringLiteral("Help line"));
  show_initial_text();
}

// The field watches the pointer over its whole window rather than trusting
// the controls' enter and leave events: a modal box swallows those, and
// after one has closed they can go missing altogether.
void ContextField::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (!context_ || watched_ != nullptr) return;
  watched_ = window()->windowHandle();
  if (watched_ != nullptr) watched_->installEventFilter(this);
}

bool ContextField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != watched_) return false;
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: {
      if (!event->isSinglePointEvent()) break;
      // Both come to the window only where it is under the pointer (or holds
      // the mouse), in the window's own coordinates.
      const QPoint at = static_cast<QSinglePointEvent*>(event)->position().toPoint();
      follow(window()->rect().contains(at) ? window()->childAt(at) : nullptr);
      break;
    }
    case QEvent::Leave:
      show_initial_text();
      break;
    case QEvent::WindowUnblocked:
    case QEvent::WindowActivate:
      follow_pointer_later();
      break;
    default:
      break;
  }
  return false;
}

// Once the box that blocked the window has gone from the screen.
void ContextField::follow_pointer_later() {
  QMetaObject::invokeMethod(
      this, [this] { follow(QApplication::widgetAt(QCursor::pos())); }, Qt::QueuedConnection);
}

void ContextField::follow(QWidget* under) {
  for (QWidget* w = under; w != nullptr; w = w->parentWidget()) {
    if (auto* button = qobject_cast<ToolbarButton*>(w); button && button->parent_window() == parent_window_) {
      show_help(to_qstring(button->texts().help));
      return;
    }
    if (w->isWindow()) break;
  }
  show_initial_text();
}

std::vector<ContextField*> context_fields_of(Window parent_window) {
  std::vector<ContextField*> fields;
  QWidget* parent = widget_of(parent_window);
  if (parent == nullptr) return fields;
  for (ContextField* field : parent->findChildren<ContextField*>())
    if (field->is_context() && field->parent_window() == parent_window) fields.push_back(field);
  return fields;
}

}  // namespace platform::qt
