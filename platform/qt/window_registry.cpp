/*
 * Maps ids to widgets and their handlers, while each widget carries its own id as a dynamic
 * property, so lookups work in both directions. An entry ends when its widget is destroyed or is
 * unregistered, whichever comes first.
 */
#include "platform/qt/window_registry.h"

#include <QPointer>
#include <map>

namespace platform::qt {
namespace {

struct Entry {
  QPointer<QWidget> widget;
  EventHandler handler;
};

constexpr const char* handle_property = "platform_window";

std::map<std::uint32_t, Entry>& registry() {
  static std::map<std::uint32_t, Entry> entries;
  return entries;
}

std::uint32_t next_id() {
  // Ids start at 1 and count upwards, so a stale handle finds nothing rather than a newer window.
  static std::uint32_t id = 0;
  return ++id;
}

}  // namespace

Window register_window(QWidget* widget, EventHandler handler) {
  const Window window{next_id()};
  registry()[window.id] = Entry{widget, std::move(handler)};
  widget->setProperty(handle_property, QVariant::fromValue(window.id));
  // Erasing by id does nothing when unregister_window has already removed the entry.
  QObject::connect(widget, &QObject::destroyed, [id = window.id] { registry().erase(id); });
  return window;
}

void unregister_window(Window window) {
  auto it = registry().find(window.id);
  if (it == registry().end()) return;
  if (it->second.widget) it->second.widget->setProperty(handle_property, QVariant());
  registry().erase(it);
}

QWidget* widget_of(Window window) {
  auto it = registry().find(window.id);
  return it == registry().end() ? nullptr : it->second.widget.data();
}

Window window_of(const QWidget* widget) {
  if (widget == nullptr) return {};
  const QVariant id = widget->property(handle_property);
  if (!id.isValid()) return {};
  const Window window{id.value<std::uint32_t>()};
  // The property alone is not enough: the registry must still name this very widget.
  return widget_of(window) == widget ? window : Window{};
}

const EventHandler* handler_of(Window window) {
  auto it = registry().find(window.id);
  if (it == registry().end() || !it->second.handler) return nullptr;
  // Points into the map entry, so it is valid only while the window stays registered.
  return &it->second.handler;
}

}  // namespace platform::qt
