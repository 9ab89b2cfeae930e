/*
 * Checks the way from a typed request to its list of symbols. convers cuts off the front word,
 * folds it to lower case, interns it, skips the delimiters behind it and repeats until nothing is
 * left. The table runs that whole path; the later tests take the cutting and the folding by
 * themselves. Texts are in 1251 with one byte per character, so sizes and codes here are those of
 * bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/testsupport/readable_text.h"
#include "torvik/case_folding.h"
#include "torvik/words.h"

namespace {

using namespace platform::literals;
using platform::Symbol;
using platform::Text;

// Gives the plain texts, so that a failed comparison is about words and not about symbols.
std::vector<Text> texts_of(const torvik::word_list& words) {
  std::vector<Text> out;
  for (const Symbol& w : words) out.push_back(w.text());
  return out;
}

struct Case {
  const char* name;
  Text request;
  std::vector<Text> words;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Convers : public testing::TestWithParam<Case> {};

// Texts are compared first, then symbols: interning the expected text must give the very symbol
// that convers returned.
TEST_P(Convers, CutsFoldsAndInternsTheWordsInOrder) {
  const torvik::word_list words = torvik::convers(GetParam().request);
  EXPECT_EQ(texts_of(words), GetParam().words) << platform::testing::utf8(GetParam().request);
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i], Symbol::intern(GetParam().words[i]));
}

// In " собака" the front word has length 0, so the empty word is stored, the blank is skipped and
// "собака" follows. In "СОБАКА!" the "!" is skipped after the word and nothing remains, so no
// empty word ends the list. Tab and "?" are not delimiters and stay inside words.
INSTANTIATE_TEST_SUITE_P(
    Table, Convers,
    testing::Values(Case{"empty", "", {}}, Case{"delimiters_only", "  ,. !", {""}},
                    Case{"capital", "Собака"_t, {"собака"_t}}, Case{"trailing_delimiter", "СОБАКА!"_t, {"собака"_t}},
                    Case{"leading_blank", " собака"_t, {"", "собака"_t}},
                    Case{"run_between", "собака,  колли"_t, {"собака"_t, "колли"_t}},
                    Case{"yo_small", "ёж"_t, {"ёж"_t}}, Case{"yo_capital", "ЁЖ"_t, {"ёж"_t}},
                    Case{"latin", "DOG Колли"_t, {"dog", "колли"_t}},
                    Case{"question_stays", "Какая собака?"_t, {"какая"_t, "собака?"_t}},
                    Case{"hyphen", "коккер-спаниэль"_t, {"коккер"_t, "спаниэль"_t}},
                    Case{"tab_joins", "собака\tколли"_t, {"собака\tколли"_t}},
                    Case{"prefilled", "Текст Вашего запроса"_t, {"текст"_t, "вашего"_t, "запроса"_t}},
                    Case{"repeated", "Собака собака СОБАКА"_t, {"собака"_t, "собака"_t, "собака"_t}},
                    Case{"yi_outside_table", "ЇЖАК"_t, {"Їжак"_t}},
                    Case{"crlf", "собака\r\nколли\r\n"_t, {"собака"_t, "колли"_t}},
                    Case{"leading_run_once", ", ;собака колли"_t, {"", "собака"_t, "колли"_t}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Convers, AWordIsTheKnowledgeBasesOwnSymbol) {
  const torvik::word_list words = torvik::convers("Собака"_t);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].identity(), Symbol::intern("собака"_t).identity());
}

TEST(Convers, ALongWordWithoutDelimiterStaysWhole) {
  // Code 223 folds to 255, the highest byte value, which is negative where char is signed.
  const Text request(499, platform::char_of(223));  // Я
  const torvik::word_list words = torvik::convers(request);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].text(), Text(499, platform::char_of(255)));  // я
}

// The rest keeps its leading delimiter: "собака, колли" splits after 6 characters into "собака"
// and ", колли". For ", собака" the word is empty and the rest is the whole text, so a caller that
// loops must skip delimiters itself or it would never advance.
TEST(FrontTokenCyr, SplitsTheFirstWordFromTheRest) {
  const struct {
    Text text, word, rest;
  } cases[] = {
      {"", "", ""},
      {", собака"_t, "", ", собака"_t},
      {"собака, колли"_t, "собака"_t, ", колли"_t},
      {"колли"_t, "колли"_t, ""},
  };
  for (const auto& c : cases) {
    const auto [word, rest] = torvik::fronttoken_cyr(c.text);
    EXPECT_EQ(word, c.word) << platform::testing::utf8(c.text);
    EXPECT_EQ(Text(rest), c.rest) << platform::testing::utf8(c.text);
  }
}

// The two texts pair up by position: 33 Cyrillic letters, with Ё moved to the end, and 26 Latin
// ones make 59. The size checks keep smalls[at] in range.
TEST(Folding, OnlyTheFiftyNineCapitalsFold) {
  const Text capitals = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁABCDEFGHIJKLMNOPQRSTUVWXYZ"_t;
  const Text smalls = "абвгдежзийклмнопрстуфхцчшщъыьэюяёabcdefghijklmnopqrstuvwxyz"_t;
  ASSERT_EQ(capitals.size(), 59u);
  ASSERT_EQ(smalls.size(), 59u);
  int folded = 0;
  for (unsigned code = 0; code <= 255; ++code) {
    const char c = platform::char_of(code);
    const auto at = capitals.find(c);
    const char expected = at == Text::npos ? c : smalls[at];
    EXPECT_EQ(platform::code_of(torvik::fold_char(c)), platform::code_of(expected)) << code;
    // Counts the changed codes without using the expected letter, so the total confirms that the
    // remaining 197 codes stay as they are.
    if (torvik::fold_char(c) != c) ++folded;
  }
  EXPECT_EQ(folded, 59);
}

// These capitals have small forms in 1251 too, but the folding leaves them alone, so a word
// containing one keeps it.
TEST(Folding, OtherCyrillicCapitalsOf1251Stay) {
  const Text others = "ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"_t;
  EXPECT_EQ(torvik::upper_lower_cyr(others), others);
}

TEST(Folding, WholeTexts) {
  EXPECT_EQ(torvik::upper_lower_cyr(""), "");
  EXPECT_EQ(torvik::upper_lower_cyr("123-abc"), "123-abc");
  EXPECT_EQ(torvik::upper_lower_cyr("Я я ё Ё"_t), Text("я я ё ё"_t));
  EXPECT_EQ(torvik::upper_lower_cyr_convers({}), torvik::char_list{});
  // Code 192 is А and folds to 224, а; the digit passes through unchanged.
  const torvik::char_list list = {'Q', platform::char_of(192), '1'};
  EXPECT_EQ(torvik::upper_lower_cyr_convers(list), (torvik::char_list{'q', platform::char_of(224), '1'}));
}

}  // namespace
