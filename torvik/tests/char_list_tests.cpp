/*
 * Checks the conversions between texts and character lists, the reversal of lists and the trimming
 * of a text at both ends. The matching forms split off a first character, so they give nothing for
 * empty input, where the plain forms give an empty result.
 */
#include <gtest/gtest.h>

#include "torvik/char_list.h"
#include "torvik/keyword_search.h"

namespace {

using platform::Text;
using torvik::char_list;

TEST(CharList, TextToListAndBack) {
  EXPECT_EQ(torvik::str_char_list(""), char_list{});
  // A byte above 127 must come through unchanged, whether char is signed or not.
  EXPECT_EQ(torvik::str_char_list("ab\xFF"), (char_list{'a', 'b', '\xFF'}));
  EXPECT_EQ(torvik::pack({}), "");
  EXPECT_EQ(torvik::pack({'x', 'y', 'z'}), "xyz");
}

TEST(CharList, MatchingFormOfStrCharList) {
  EXPECT_FALSE(torvik::str_char_list_first("").has_value());
  const auto split = torvik::str_char_list_first("abc");
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->first, 'a');
  EXPECT_EQ(split->rest, (char_list{'b', 'c'}));
  const auto one = torvik::str_char_list_first("a");
  ASSERT_TRUE(one.has_value());
  // A single character still matches and leaves an empty rest.
  EXPECT_EQ(one->rest, char_list{});
}

TEST(CharList, Reverse) {
  EXPECT_EQ(torvik::reverse({}), char_list{});
  EXPECT_EQ(torvik::reverse({'a'}), char_list{'a'});
  EXPECT_EQ(torvik::reverse({'a', 'b', 'c'}), (char_list{'c', 'b', 'a'}));
  // The first list comes out reversed in front of the second, which keeps its own order.
  EXPECT_EQ(torvik::rev({'a', 'b'}, {'x', 'y'}), (char_list{'b', 'a', 'x', 'y'}));
  EXPECT_EQ(torvik::rev({}, {'x'}), char_list{'x'});
}

TEST(CharList, MatchingFormOfReverse) {
  EXPECT_FALSE(torvik::reverse_first({}).has_value());
  const auto split = torvik::reverse_first({'a', 'b', 'c'});
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->first, 'c');
  EXPECT_EQ(split->rest, (char_list{'b', 'a'}));
}

TEST(DropFirstAndLast, KeepsTheInsideOrFails) {
  EXPECT_EQ(torvik::drop_first_and_last("[ab]"), Text("ab"));
  EXPECT_EQ(torvik::drop_first_and_last("[]"), Text(""));
  // Only the outer two characters go; the quotes and commas inside stay, as the overview box shows
  // them.
  EXPECT_EQ(torvik::drop_first_and_last("[\"a,b\"]"), Text("\"a,b\""));
  EXPECT_FALSE(torvik::drop_first_and_last("[").has_value());
  EXPECT_FALSE(torvik::drop_first_and_last("").has_value());
}

}  // namespace
