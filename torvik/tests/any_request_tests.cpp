// Requests of any bytes: the words keep their invariants, and every
// consultation ends in exactly one of its three boxes.
#include <random>
#include <vector>

#include "consultation_fixture.h"
#include "platform/testsupport/readable_text.h"
#include "torvik/case_folding.h"
#include "torvik/keyword_search.h"
#include "torvik/words.h"
#include "platform/testsupport/scripted_box_host.h"

namespace {

using namespace torvik_test;
using platform::testing::utf8;

// The hyphen is in the set, so "коккер-спаниэль" falls into two words; the question mark is not,
// so it stays attached to its word.
const Text delimiter_set = " \n\r!\"#$(),-.;";
// Byte 0 counts as part of a word.
bool is_delimiter(char c) { return c != 0 && delimiter_set.find(c) != Text::npos; }

// The words as runs of non-delimiters, folded; an empty first word when the
// text begins with a delimiter.
std::vector<Text> reference_words(const Text& text) {
  std::vector<Text> words;
  // Only this line can add an empty word, since the loop skips delimiters that follow no word: ",
  // колли" gives an empty word and then "колли".
  if (!text.empty() && is_delimiter(text.front())) words.emplace_back();
  Text word;
  for (const char c : text) {
    if (!is_delimiter(c)) {
      word += torvik::fold_char(c);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  // A word that runs to the end of the text has no delimiter behind it to push it.
  if (!word.empty()) words.push_back(word);
  return words;
}

// Draws a target length and appends until it is reached; a known word added last may carry the
// text past it. Byte 0 is never drawn, and a length of 0 gives an empty request.
Text random_request(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 600), byte(1, 255), pick(0, 3);
  // The capitals exercise the folding; "гончая?" keeps its question mark and so is no keyword.
  const Text words[] = {"собака"_t, "Колли"_t, "ДЛИННОШЕРСТНАЯ"_t, "гончая?"_t};
  Text text;
  const int n = length(rng);
  while (static_cast<int>(text.size()) < n) {
    // Now and then a known word, so that keywords turn up among the noise.
    if (byte(rng) < 8) text += Text(words[pick(rng)]) + " ";
    else text += platform::char_of(byte(rng));
  }
  return text;
}

// A breed note is recognised by its caption alone, because its text depends on the random answers.
bool is_an_ending(const BoxRecord& box) {
  if (box == error_box() || box == overview_box()) return true;
  return box.kind == platform::BoxKind::Note && box.caption == Text("Экспертное заключение : "_t);
}

class AnyRequest : public Consultation {
 protected:
  // Scripts the typed request only, so a test must install its question handler before calling
  // this.
  void expect_one_ending(const Text& request) {
    host.clear_boxes();
    host.script(platform::ScriptedBoxHost::type(request));
    const bool succeeded = torvik::consultation_action();
    const auto& boxes = host.boxes();
    // With at least two boxes, the first and the last checked below are different ones.
    ASSERT_GE(boxes.size(), 2u) << utf8(request);
    EXPECT_EQ(boxes.front(), input_box());
    for (std::size_t i = 1; i + 1 < boxes.size(); ++i) EXPECT_EQ(boxes[i].kind, platform::BoxKind::Ask);
    EXPECT_TRUE(is_an_ending(boxes.back())) << utf8(request);
    EXPECT_EQ(succeeded, boxes.back() != overview_box());
    // The input box, at most eight questions and one ending make ten.
    EXPECT_LE(boxes.size(), 10u);
  }
};

TEST_F(AnyRequest, ConversKeepsItsInvariants) {
  // The fixed seed repeats the same requests on each run with the same standard library.
  std::mt19937 rng(20261221);
  for (int i = 0; i < 2000; ++i) {
    const Text request = random_request(rng);
    const torvik::word_list words = torvik::convers(request);
    std::vector<Text> texts;
    for (std::size_t k = 0; k < words.size(); ++k) {
      const Text& w = words[k].text();
      texts.push_back(w);
      for (const char c : w) EXPECT_FALSE(is_delimiter(c)) << utf8(request);
      EXPECT_EQ(torvik::upper_lower_cyr(w), w);  // folding twice changes nothing
      if (k > 0) {
        EXPECT_FALSE(w.empty()) << "an empty word after the first";
      }
    }
    EXPECT_EQ(texts, reference_words(request)) << utf8(request);
  }
}

TEST_F(AnyRequest, TheKeywordSearchEitherFindsOneOrShowsTheOverview) {
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    const Text request = random_request(rng);
    host.clear_boxes();
    // The overview mark outlives a search, so without this a mark from an earlier round would fail
    // the check in the found branch.
    torvik::fact_db().erase();
    const auto found = torvik::first_keyword_in_sentence(torvik::convers(request));
    if (found) {
      EXPECT_TRUE(torvik::keyword(*found));
      EXPECT_TRUE(host.boxes().empty());
      EXPECT_FALSE(torvik::fact_db().test_dummy());
    } else {
      EXPECT_EQ(host.boxes(), std::vector<BoxRecord>{overview_box()});
      EXPECT_TRUE(torvik::fact_db().test_dummy());
    }
  }
}

TEST_F(AnyRequest, RandomRequestsAndAnswersEndInOneBox) {
  std::mt19937 rng(99);
  // Only indexes 0 and 1 are given, so each condition is recorded when first asked and the limit
  // of ten boxes holds.
  host.answer_questions_with([&rng](const BoxRecord&) { return static_cast<int>(rng() % 2); });
  for (int i = 0; i < 500; ++i) expect_one_ending(random_request(rng));
}

TEST_F(AnyRequest, EveryByteAloneOrBesideAKeyword) {
  // Index 1 is "Нет": a goal that has rules ends in the error box, while a breed typed by itself
  // ends in its note without a question.
  host.answer_questions_with([](const BoxRecord&) { return 1; });
  for (unsigned code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    const Text c(1, platform::char_of(code));
    // The byte stands alone, before a keyword, after one and around one. A delimiter leaves the
    // keyword whole; another byte becomes part of the word.
    for (const Text& request : {c, c + Text("собака"_t), Text("колли"_t) + c, c + c + Text("гончая"_t) + c})
      expect_one_ending(request);
  }
  // What a character that 1251 lacks arrives as.
  expect_one_ending("?");
  expect_one_ending("??? ?"_t);
}

}  // namespace
