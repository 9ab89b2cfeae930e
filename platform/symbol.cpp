#include "platform/symbol.h"

#include <memory>
#include <mutex>
#include <unordered_set>

namespace platform {
namespace {

// Nodes of an unordered_set never move, so a pointer to an element is a
// stable identity for the life of the process.
std::unordered_set<Text>& table() {
  static std::unordered_set<Text> texts;
  return texts;
}

}  // namespace

Symbol::Symbol() : Symbol(intern(TextView{})) {}

Symbol Symbol::intern(TextView text) {
  auto [it, inserted] = table().emplace(text);
  (void)inserted;
  return Symbol(&*it);
}

}  // namespace platform
