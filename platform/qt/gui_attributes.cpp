// Global attributes of the GUI library, set before gui_Init.
//
// There is no 3-D control library on this system: the request is kept, so
// gui_GetAttrVal reads it back, but nothing is drawn differently.
#include <map>

#include "platform/gui.h"

namespace platform {
namespace {

std::map<int, long>& attributes() {
  static std::map<int, long> values;
  return values;
}

}  // namespace

void gui_SetAttrVal(int attribute, long value) { attributes()[attribute] = value; }

long gui_GetAttrVal(int attribute) {
  auto it = attributes().find(attribute);
  return it == attributes().end() ? 0 : it->second;
}

}  // namespace platform
