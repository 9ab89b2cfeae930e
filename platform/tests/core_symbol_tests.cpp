/*
 * Checks that interning gives one identity for equal bytes and different identities for anything
 * else. Comparison, hash and identity must agree, because a Symbol is compared and hashed by its
 * pointer and not by its characters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/symbol.h"

using namespace platform::literals;
using platform::Symbol;
using platform::Text;

TEST(Symbol, EqualTextsAreOneSymbol) {
  const Text built = Text("соб"_t) + Text("ака"_t);  // a different string object, the same bytes
  const Symbol a = Symbol::intern("собака"_t);
  const Symbol b = Symbol::intern(built);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.identity(), b.identity());
  EXPECT_EQ(std::hash<Symbol>{}(a), std::hash<Symbol>{}(b));
  EXPECT_EQ(a.text(), Text("собака"_t));
  EXPECT_NE(Symbol::intern(Text("c") + Text("обака"_t)), a) << "a Latin c is not the Cyrillic letter es";
}

// Compares all 25 ordered pairs, each text with itself included: two symbols are equal exactly
// when the texts are. The last text differs from the first only by a trailing space.
TEST(Symbol, CaseAndSpellingMakeDifferentSymbols) {
  const Text texts[] = {"собака"_t, "Собака"_t, "СОБАКА"_t, "собаки"_t, "собака "_t};
  for (const Text& x : texts)
    for (const Text& y : texts) EXPECT_EQ(Symbol::intern(x) == Symbol::intern(y), x == y) << x << " / " << y;
}

TEST(Symbol, EmptySymbol) {
  EXPECT_EQ(Symbol(), Symbol::intern(""));
  EXPECT_EQ(Symbol().text(), "");
  EXPECT_NE(Symbol(), Symbol::intern(" "));
}

TEST(Symbol, TableGrowsOnlyForNewTexts) {
  const Symbol first = Symbol::intern("ни разу не виданное слово"_t);
  EXPECT_EQ(Symbol::intern("ни разу не виданное слово"_t).identity(), first.identity())
      << "an interned text is found again, not added";
  const Symbol other = Symbol::intern("ещё одно новое слово"_t);
  EXPECT_NE(other.identity(), first.identity()) << "a new text gets an entry of its own";
  EXPECT_EQ(other.text(), Text("ещё одно новое слово"_t));
  // A Symbol points into the table, so its text stays readable only if entries do not move when
  // another is added.
  EXPECT_EQ(first.text(), Text("ни разу не виданное слово"_t)) << "an old symbol keeps its text";
}
