/*
 * Holds the program's single resource table; until one is installed, lookups go to an empty table
 * and give nullptr.
 */
#include "platform/resources.h"

#include <optional>

namespace platform {
namespace {

std::optional<ResourceTable>& installed() {
  static std::optional<ResourceTable> table;
  return table;
}

}  // namespace

void install_resources(ResourceTable table) { installed() = std::move(table); }

const ResourceTable& resources() {
  static const ResourceTable none;
  return installed() ? *installed() : none;
}

}  // namespace platform
