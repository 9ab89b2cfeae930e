/*
 * Checks the search of a request's words for the first one the knowledge base knows, and the
 * overview box shown when there is none. The fixture routes boxes to a scripted host, which
 * records them, and empties the process-wide database around each test. A keyword is returned
 * silently; without one the overview box appears, the overview mark is set and no value comes
 * back. The Info tests call the overview directly to check its texts and order.
 */
#include <gtest/gtest.h>

#include "expected_boxes.h"
#include "platform/runtime.h"
#include "platform/testsupport/readable_text.h"
#include "torvik/fact_db.h"
#include "torvik/keyword_search.h"
#include "platform/testsupport/scripted_box_host.h"

namespace {

using namespace torvik_test;
using platform::testing::utf8;
using platform::Symbol;

Symbol sym(platform::TextView t) { return Symbol::intern(t); }

torvik::word_list words(std::initializer_list<Text> texts) {
  torvik::word_list out;
  for (const Text& t : texts) out.push_back(sym(t));
  return out;
}

TEST(Keyword, CategoriesAndResultsThatCanBeOneWord) {
  // Whole symbols are compared: "датский дог" passes as one symbol with its blank inside, while
  // "дог" alone is refused below.
  for (const Text& t : {Text("собака"_t), Text("короткошерстная"_t), Text("длинношерстная"_t), Text("гончая"_t),
                        Text("колли"_t), Text("сенбернар"_t), Text("датский дог"_t)})
    EXPECT_TRUE(torvik::keyword(sym(t))) << utf8(t);
  // No folding or trimming happens at this step: a capital or a "?" is enough to miss, so words
  // must arrive already in lower case.
  for (const Text& t : {Text("коккер"_t), Text("спаниэль"_t), Text("дог"_t), Text(), Text("Собака"_t),
                        Text("собака?"_t), Text("собаки"_t)})
    EXPECT_FALSE(torvik::keyword(sym(t))) << utf8(t);
}

class FirstKeyword : public testing::Test {
 protected:
  void SetUp() override { torvik::fact_db().erase(); }
  void TearDown() override { torvik::fact_db().erase(); }
  // The host is declared before the guard that refers to it, so it is built first and destroyed
  // last.
  platform::ScriptedBoxHost host;
  platform::BoxHostGuard guard{host};
};

TEST_F(FirstKeyword, TheLeftmostKeywordWinsAndNoBoxIsShown) {
  const struct {
    torvik::word_list words;
    Text expected;
  } cases[] = {
      {words({"какая"_t, "собака"_t, "колли"_t}), "собака"_t},
      {words({"колли"_t, "собака"_t}), "колли"_t},
      {words({"", "собака"_t}), "собака"_t},
      {words({"длинношерстная"_t, "собака"_t}), "длинношерстная"_t},
  };
  for (const auto& c : cases) {
    const auto found = torvik::first_keyword_in_sentence(c.words);
    ASSERT_TRUE(found.has_value()) << utf8(c.expected);
    EXPECT_EQ(*found, sym(c.expected));
  }
  EXPECT_TRUE(host.boxes().empty());
  EXPECT_FALSE(torvik::fact_db().test_dummy());
}

TEST_F(FirstKeyword, WithoutKeywordShowsTheOverviewOnceThenFails) {
  // "датский" and "дог" are two words here, and neither is a keyword by itself.
  const torvik::word_list cases[] = {
      words({"датский"_t, "дог"_t}),
      {},
      words({"текст"_t, "вашего"_t, "запроса"_t}),
      words({""}),
  };
  for (const auto& c : cases) {
    // Host and database outlive one turn of the loop; without both resets the next case would find
    // an extra box and a mark already set.
    host.clear_boxes();
    torvik::fact_db().erase();
    EXPECT_FALSE(torvik::first_keyword_in_sentence(c).has_value());
    EXPECT_EQ(host.boxes(), std::vector<BoxRecord>{overview_box()});
    EXPECT_TRUE(torvik::fact_db().test_dummy());
  }
}

// Sets the overview mark only once the box has been closed.
class WatchingHost : public platform::BoxHost {
 public:
  platform::BoxReply show(const BoxRecord& box) override {
    mark_while_open = torvik::fact_db().test_dummy();
    shown = box;
    return {};
  }
  // Starts as true, so the test also fails if show is never called.
  bool mark_while_open = true;
  BoxRecord shown;
};

TEST(Info, ShowsTheTopicsAndThenSetsTheOverviewMark) {
  torvik::fact_db().erase();
  WatchingHost host;
  platform::BoxHostGuard guard(host);
  torvik::info();
  EXPECT_EQ(host.shown, overview_box());
  EXPECT_EQ(host.shown.caption.size(), 54u);
  EXPECT_EQ(host.shown.text.size(), 34u);
  EXPECT_FALSE(host.mark_while_open);
  EXPECT_TRUE(torvik::fact_db().test_dummy());
  torvik::fact_db().erase();
}

TEST(Info, AnEmptyTopicListWouldGiveAnEmptyText) {
  EXPECT_EQ(torvik::drop_first_and_last(platform::write_text_list({})), Text(""));
}

}  // namespace
