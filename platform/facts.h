// The fact database's chains: one ordered chain per kind of fact.
//
// A fact goes to the end of its chain; readers scan from the front and may
// resume for the next match; removal takes the oldest fact first.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace platform {

template <class Fact>
class FactChain {
 public:
  void append(Fact fact) { facts_.push_back(std::move(fact)); }

  // A resumable scan for facts that satisfy a predicate, oldest first.
  template <class Pred>
  class Scan {
   public:
    Scan(const FactChain& chain, Pred pred) : chain_(&chain), pred_(std::move(pred)) {}
    // The next matching fact after the one found last, or nullptr when none is left.
    const Fact* next() {
      while (pos_ < chain_->facts_.size()) {
        const Fact& f = chain_->facts_[pos_++];
        if (pred_(f)) return &f;
      }
      return nullptr;
    }

   private:
    const FactChain* chain_;
    Pred pred_;
    std::size_t pos_ = 0;
  };

  template <class Pred>
  Scan<Pred> scan(Pred pred) const {
    return Scan<Pred>(*this, std::move(pred));
  }

  // Whether some fact satisfies the predicate (the first match is enough).
  template <class Pred>
  bool exists(Pred pred) const {
    return scan(std::move(pred)).next() != nullptr;
  }

  // Removes the oldest fact; false when the chain is empty.
  bool remove_oldest() {
    if (facts_.empty()) return false;
    facts_.pop_front();
    return true;
  }

  // Removes every fact, oldest first.
  void remove_all() {
    while (remove_oldest()) {
    }
  }

  std::size_t size() const { return facts_.size(); }
  bool empty() const { return facts_.empty(); }
  const Fact& operator[](std::size_t i) const { return facts_[i]; }

 private:
  std::deque<Fact> facts_;
};

// Gathers every solution that an enumerator yields, in the order found.
// The enumerator is called with a sink that takes one solution at a time.
template <class T, class Enumerator>
std::vector<T> collect_all(Enumerator enumerate) {
  std::vector<T> found;
  enumerate([&found](T value) { found.push_back(std::move(value)); });
  return found;
}

}  // namespace platform
