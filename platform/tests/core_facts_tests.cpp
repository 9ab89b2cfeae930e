/*
 * Checks the order, scanning and removal of facts in a FactChain, and the gathering of results by
 * collect_all. The helper chain_of numbers the facts as it appends them, and orders reads those
 * numbers back, so a test can tell which of several facts with the same condition it was given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/facts.h"

using platform::FactChain;

namespace {

struct Answer {
  int condition = 0;
  int order = 0;  // to tell equal facts apart
};

std::vector<int> orders(const FactChain<Answer>& chain) {
  std::vector<int> out;
  for (std::size_t i = 0; i < chain.size(); ++i) out.push_back(chain[i].order);
  return out;
}

// The counter is raised before use, so numbers start at 1: {3, 1} becomes the facts {3, 1} and {1,
// 2}, each as condition and order.
FactChain<Answer> chain_of(std::initializer_list<int> conditions) {
  FactChain<Answer> chain;
  int order = 0;
  for (const int c : conditions) chain.append({c, ++order});
  return chain;
}

auto condition_is(int n) {
  // Captures n by value, since the returned predicate outlives this call.
  return [n](const Answer& a) { return a.condition == n; };
}

}  // namespace

TEST(FactChain, AppendsAtTheEnd) {
  const FactChain<Answer> chain = chain_of({3, 1, 3, 2});
  EXPECT_EQ(orders(chain), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(chain[0].condition, 3);
  EXPECT_EQ(chain[3].condition, 2);
}

// Condition 3 stands at places 1, 3 and 5 of the chain, and those are the numbers expected, in
// that order.
TEST(FactChain, ScanYieldsEachMatchOnceOldestFirstThenNothing) {
  const FactChain<Answer> chain = chain_of({3, 1, 3, 2, 3});
  auto scan = chain.scan(condition_is(3));
  std::vector<int> found;
  while (const Answer* a = scan.next()) found.push_back(a->order);
  EXPECT_EQ(found, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(scan.next(), nullptr) << "an exhausted scan stays exhausted";
}

// Each scan keeps a position of its own. The first has already passed fact 1 when the second
// starts, yet the second still gets fact 1 and the first goes on to fact 2.
TEST(FactChain, ScansAreIndependent) {
  const FactChain<Answer> chain = chain_of({3, 3});
  auto first = chain.scan(condition_is(3));
  auto second = chain.scan(condition_is(3));
  ASSERT_NE(first.next(), nullptr);
  EXPECT_EQ(second.next()->order, 1) << "a new scan starts at the front";
  EXPECT_EQ(first.next()->order, 2);
}

TEST(FactChain, ExistsTellsWhetherAnyFactMatches) {
  const FactChain<Answer> empty;
  EXPECT_FALSE(empty.exists(condition_is(1)));
  EXPECT_EQ(empty.scan(condition_is(1)).next(), nullptr);
  const FactChain<Answer> chain = chain_of({1, 2});
  EXPECT_TRUE(chain.exists(condition_is(2)));
  EXPECT_FALSE(chain.exists(condition_is(5)));
}

// The result tells whether a fact was removed: three removals succeed on {7, 8, 9}, the fourth
// finds the chain empty and gives false.
TEST(FactChain, RemovesOldestFirst) {
  FactChain<Answer> chain = chain_of({7, 8, 9});
  ASSERT_TRUE(chain.remove_oldest());
  EXPECT_EQ(orders(chain), (std::vector<int>{2, 3}));
  ASSERT_TRUE(chain.remove_oldest());
  EXPECT_EQ(orders(chain), (std::vector<int>{3}));
  ASSERT_TRUE(chain.remove_oldest());
  EXPECT_TRUE(chain.empty());
  EXPECT_FALSE(chain.remove_oldest()) << "nothing left to remove";
}

TEST(FactChain, RemoveAllEmptiesAndIsHarmlessWhenEmpty) {
  FactChain<Answer> chain = chain_of({1, 1, 2});
  chain.remove_all();
  EXPECT_TRUE(chain.empty());
  chain.remove_all();
  EXPECT_TRUE(chain.empty());
  chain.append({4, 9});
  EXPECT_EQ(orders(chain), (std::vector<int>{9})) << "the chain works again after being emptied";
}

// The producer is handed a yield function, and each call of it adds one result. Condition 5
// matches facts 1, 3 and 4; a producer that never yields gives an empty vector.
TEST(CollectAll, KeepsTheOrderOfFinding) {
  const FactChain<Answer> chain = chain_of({5, 2, 5, 5, 1});
  const std::vector<int> found = platform::collect_all<int>([&chain](auto yield) {
    auto scan = chain.scan(condition_is(5));
    while (const Answer* a = scan.next()) yield(a->order);
  });
  EXPECT_EQ(found, (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(platform::collect_all<int>([](auto) {}).empty());
}
