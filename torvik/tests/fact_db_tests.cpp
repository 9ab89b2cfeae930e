/*
 * Checks how a fact database stores numbered yes and no answers beside an unnumbered overview
 * mark, and how they are found and dropped. The tests fill a FactDb of their own, so none depends
 * on what the process-wide database holds. The pair clear and erase matters most: clear drops the
 * answers and leaves the mark, erase drops the mark as well.
 */
#include <gtest/gtest.h>

#include "torvik/fact_db.h"

namespace {

using torvik::FactDb;

TEST(FactDb, StartsEmpty) {
  const FactDb db;
  for (int n = -1; n <= 9; ++n) {
    EXPECT_FALSE(db.test_yes(n)) << n;
    EXPECT_FALSE(db.test_no(n)) << n;
  }
  EXPECT_FALSE(db.test_dummy());
}

TEST(FactDb, TheProcessDatabaseIsOneAndTheSame) { EXPECT_EQ(&torvik::fact_db(), &torvik::fact_db()); }

TEST(FactDb, AnAnswerMatchesOnlyItsKindAndNumber) {
  FactDb db;
  db.add_yes(3);
  EXPECT_TRUE(db.test_yes(3));
  EXPECT_FALSE(db.test_yes(5));
  EXPECT_FALSE(db.test_no(3));
  EXPECT_FALSE(db.test_dummy());
}

TEST(FactDb, ATestResumesAfterTheFactItFound) {
  FactDb db;
  db.add_yes(3);
  db.add_yes(4);
  db.add_yes(3);
  // The scan keeps its place between calls: with 3, 4, 3 stored it gives one 3, passes over the 4,
  // gives the other 3, then null.
  auto scan = db.yes_facts().scan(FactDb::about{3});
  const int* first = scan.next();
  const int* second = scan.next();
  // Both pointers must be non-null first, since one fact and one null would also pass the
  // inequality below.
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);  // two facts, not one found twice
  EXPECT_EQ(scan.next(), nullptr);
}

TEST(FactDb, DummyScanFindsEachOverviewMark) {
  FactDb db;
  // A mark carries no number to match, so the predicate accepts each one.
  const auto every = [](const FactDb::dummy_fact&) { return true; };
  auto none = db.dummy_facts().scan(every);
  EXPECT_EQ(none.next(), nullptr);
  db.add_dummy();
  auto one = db.dummy_facts().scan(every);
  EXPECT_NE(one.next(), nullptr);
  EXPECT_EQ(one.next(), nullptr);
}

// What the consultation sees of answers given more than once.
TEST(FactDb, ARepeatedAnswerIsFoundBesideTheOthers) {
  FactDb db;
  db.add_yes(3);
  db.add_yes(4);
  db.add_yes(3);
  EXPECT_TRUE(db.test_yes(3));
  EXPECT_TRUE(db.test_yes(4));
  EXPECT_FALSE(db.test_yes(5));
  EXPECT_FALSE(db.test_no(3));
  db.clear();
  EXPECT_FALSE(db.test_yes(3)) << "clear forgets every copy";
}

TEST(FactDb, TheOverviewMarkIsSeenOnceAddedAndGoneAfterErase) {
  FactDb db;
  EXPECT_FALSE(db.test_dummy());
  db.add_dummy();
  EXPECT_TRUE(db.test_dummy());
  db.erase();
  EXPECT_FALSE(db.test_dummy());
}

TEST(FactDb, ClearForgetsTheAnswersAndKeepsTheOverviewMark) {
  FactDb db;
  db.add_no(1);
  db.add_no(2);
  db.clear();
  EXPECT_FALSE(db.test_no(1));
  EXPECT_FALSE(db.test_no(2));

  db.add_yes(1);
  db.add_no(2);
  db.add_yes(3);
  db.add_dummy();
  db.clear();
  EXPECT_FALSE(db.test_yes(1));
  EXPECT_FALSE(db.test_no(2));
  EXPECT_FALSE(db.test_yes(3));
  EXPECT_TRUE(db.test_dummy());
  db.erase();
  EXPECT_FALSE(db.test_dummy());
}

TEST(FactDb, EraseForgetsEveryKind) {
  FactDb db;
  db.add_yes(7);
  db.add_no(8);
  db.add_dummy();
  // Two marks, so that an erase that dropped a single one would still leave test_dummy true.
  db.add_dummy();
  db.erase();
  EXPECT_FALSE(db.test_yes(7));
  EXPECT_FALSE(db.test_no(8));
  EXPECT_FALSE(db.test_dummy());
}

TEST(FactDb, ClearAndEraseOnAnEmptyDatabaseChangeNothing) {
  FactDb db;
  db.clear();
  db.erase();
  EXPECT_FALSE(db.test_yes(1));
  EXPECT_FALSE(db.test_dummy());
  db.add_yes(1);  // still usable afterwards
  EXPECT_TRUE(db.test_yes(1));
}

}  // namespace
