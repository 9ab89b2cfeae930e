// Interned texts: equal texts are one symbol, so symbols compare by identity.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/text.h"

namespace platform {

class Symbol {
 public:
  // The empty text's symbol.
  Symbol();
  // The symbol of a text; the same text always gives the same symbol.
  static Symbol intern(TextView text);

  const Text& text() const { return *text_; }
  bool operator==(const Symbol& other) const { return text_ == other.text_; }

  // Identity of the interned text, for hashing.
  const void* identity() const { return text_; }

 private:
  explicit Symbol(const Text* text) : text_(text) {}
  const Text* text_;
};

}  // namespace platform

template <>
struct std::hash<platform::Symbol> {
  std::size_t operator()(const platform::Symbol& s) const noexcept {
    return std::hash<const void*>{}(s.identity());
  }
};
