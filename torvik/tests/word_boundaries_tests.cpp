#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unistd.h>
#include <vector>

#include "platform/runtime.h"
#include "platform/testsupport/readable_text.h"
#include "torvik/word_boundaries.h"
#include "torvik/words.h"

namespace {

using namespace platform::literals;
using platform::Text;
using platform::TextView;

// The thirteen characters at which a word ends, as the user would type them.
const Text delimiter_set = " \n\r!\"#$(),-.;";

struct Case {
  const char* name;
  Text text;
  std::int32_t count;  // symbol_counter
  Text rest;           // del_front_space
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WordBoundaries : public testing::TestWithParam<Case> {};

TEST_P(WordBoundaries, CountsTheFirstWordAndSkipsLeadingDelimiters) {
  const Case& c = GetParam();
  EXPECT_EQ(torvik::symbol_counter(c.text), c.count) << platform::testing::utf8(c.text);
  EXPECT_EQ(Text(torvik::del_front_space(c.text)), c.rest) << platform::testing::utf8(c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordBoundaries,
    testing::Values(Case{"empty", "", 0, ""}, Case{"delimiters_only", " ,\r\n", 0, ""},
                    Case{"one_word", "собака"_t, 6, "собака"_t},
                    Case{"several_words", "вес более 100 фунтов"_t, 3, "вес более 100 фунтов"_t},
                    Case{"leading_run", " ,-собака колли"_t, 0, "собака колли"_t},
                    Case{"crlf_after_word", "собака\r\nколли"_t, 6, "собака\r\nколли"_t},
                    Case{"crlf_before_word", "\r\nколли"_t, 0, "колли"_t},
                    Case{"long_cyrillic", "короткошерстная"_t, 15, "короткошерстная"_t},
                    Case{"guillemets", "«колли»"_t, 7, "«колли»"_t}, Case{"hyphen_first", "-собака"_t, 0, "собака"_t},
                    Case{"hyphen_inside", "коккер-спаниэль"_t, 6, "коккер-спаниэль"_t},
                    Case{"question_mark", "собака?"_t, 7, "собака?"_t}, Case{"colon", "собака:"_t, 7, "собака:"_t},
                    Case{"tab", "собака\tколли"_t, 12, "собака\tколли"_t}, Case{"tab_first", "\tх"_t, 2, "\tх"_t},
                    Case{"question_first", "?х"_t, 2, "?х"_t}, Case{"apostrophe_first", "'х"_t, 2, "'х"_t},
                    Case{"no_break_space", "а\u00A0б"_t, 3, "а\u00A0б"_t}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(DelFrontSpace, GivesTheTextsOwnTail) {
  const Text text = " , собака колли"_t;
  const TextView rest = torvik::del_front_space(text);
  EXPECT_EQ(rest.data(), text.data() + 3);
  EXPECT_EQ(rest.size(), text.size() - 3);
  const TextView unchanged = torvik::del_front_space(rest);
  EXPECT_EQ(unchanged.data(), rest.data());
}

TEST(WordBoundaries, ExactlyTheThirteenDelimitersEndAWord) {
  for (unsigned code = 0; code <= 255; ++code) {
    const char c = platform::char_of(code);
    const bool is_delimiter = code != 0 && delimiter_set.find(c) != Text::npos;
    const Text text = Text(1, c) + "ab";
    SCOPED_TRACE(code);
    EXPECT_EQ(torvik::member(c, torvik::delimiters), is_delimiter);
    EXPECT_EQ(torvik::symbol_counter(text), is_delimiter ? 0 : 3);
    EXPECT_EQ(torvik::symbol_counter(Text("ab") + c + "cd"), is_delimiter ? 2 : 5);
    EXPECT_EQ(Text(torvik::del_front_space(text)), is_delimiter ? Text("ab") : text);
  }
}

TEST(DelimiterList, HoldsTheSetInItsOrder) {
  EXPECT_EQ(Text(torvik::delimiters.begin(), torvik::delimiters.end()), Text(" \n\r!\"#$(),-.;"));
}

TEST(Member, FindsAnElementByItsCode) {
  EXPECT_TRUE(torvik::member(',', torvik::delimiters));
  EXPECT_FALSE(torvik::member('?', torvik::delimiters));
  EXPECT_FALSE(torvik::member(',', {}));
  const torvik::char_list high = {platform::char_of(255), platform::char_of(192)};
  EXPECT_TRUE(torvik::member(platform::char_of(192), high));
  EXPECT_FALSE(torvik::member(platform::char_of(64), high));  // 192 and 64 share no code
}

TEST(SymbolCounter, AWordLongerThanTheLargestCountTrapsAsIntegerOverflow) {
  // 2^31 bytes that end no word, without using the memory: untouched
  // anonymous pages all read as the one shared page of zeros.
  const std::size_t length = std::size_t{1} << 31;
  void* pages = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  const TextView word(static_cast<const char*>(pages), length);
  try {
    torvik::symbol_counter(word);
    ADD_FAILURE() << "no overflow";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), 1031);
  }
  EXPECT_EQ(torvik::symbol_counter(word.substr(0, length - 1)), 2147483647);  // the largest count
  munmap(pages, length);
}

TEST(SymbolCounter, ReadsNoFurtherThanAroundTheFirstDelimiter) {
  // A first word in front of a text whose memory after the first page cannot
  // be read: a count that looked at the whole text would crash here.
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t length = 256 * page;
  void* pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  char* const text = static_cast<char*>(pages);
  const Text front = Text(100, 'a') + ";b.";
  std::copy(front.begin(), front.end(), text);
  ASSERT_EQ(mprotect(text + page, length - page, PROT_NONE), 0);
  EXPECT_EQ(torvik::symbol_counter(TextView(text, length)), 100);
  EXPECT_EQ(torvik::symbol_counter(TextView(text + 101, length - 101)), 1);  // "b", then "."
  munmap(pages, length);
}

TEST(Convers, SplitsAMegabyteOfOneLetterWordsInTimeLinearInItsLength) {
  // Each word's end is looked for from its own front only. A split that
  // searched the rest of the request for every delimiter it has not met
  // yet would be quadratic for words ended by ";", the last delimiter, and
  // stay linear for words ended by a blank, the first: both must take about
  // as long (a quadratic split is forty times slower here).
  auto split = [](const char* repeated) {
    Text request;
    for (int i = 0; i < 512 * 1024; ++i) request += repeated;
    const auto started = std::chrono::steady_clock::now();
    const torvik::word_list words = torvik::convers(request);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(words.size(), 512u * 1024u) << repeated;
    EXPECT_EQ(words.back().text(), "a") << repeated;
    return took;
  };
  const auto by_blanks = split("a ");
  const auto by_semicolons = split("a;");
  EXPECT_LT(by_semicolons, 10 * by_blanks + std::chrono::seconds(1));
}
}  // namespace
