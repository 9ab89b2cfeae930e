// The fixed texts of the rule base: the exact bytes and their lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kundar/knowledge_base.h"
#include "kundar/vocabulary.h"
#include "platform/text.h"

namespace {

using namespace platform::literals;
using kundar::breed_rules;
using kundar::coat_rules;
using platform::Text;
using platform::TextView;

// bytes is a literal of its own, not taken from written_here, so the same slip made in both
// spellings still fails when it changes the length.
struct TextCase {
  const char* what;
  TextView in_program;
  Text written_here;
  std::size_t bytes;
};

// Breeds, coat types and subjects are read through the rules by position, so reordering the rules
// breaks these cases. The feature attributes come straight from the vocabulary, so nothing here
// shows which rule uses them.
std::vector<TextCase> text_cases() {
  const auto& breeds = breed_rules();
  const auto& coats = coat_rules();
  return {
      {"breed 1", breeds[0].breed.text(), "английский бульдог"_t, 18},
      {"breed 2", breeds[1].breed.text(), "гончая"_t, 6},
      {"breed 3", breeds[2].breed.text(), "датский дог"_t, 11},
      {"breed 4", breeds[3].breed.text(), "американский фокстерьер"_t, 23},
      {"breed 5", breeds[4].breed.text(), "коккер-спаниэль"_t, 15},
      {"breed 6", breeds[5].breed.text(), "ирландский сеттер"_t, 17},
      {"breed 7", breeds[6].breed.text(), "колли"_t, 5},
      {"breed 8", breeds[7].breed.text(), "сенбернар"_t, 9},
      {"short coat type", coats[0].coat_type.text(), "короткошерстная"_t, 15},
      {"long coat type", coats[1].coat_type.text(), "длинношерстная"_t, 14},
      {"coat subject", coats[0].condition.subject.text(), "собака имеет"_t, 12},
      {"feature subject", breeds[0].features[0].subject.text(), "имеет"_t, 5},
      {"short coat attribute", coats[0].condition.attribute.text(), "короткую шерсть"_t, 15},
      {"long coat attribute", coats[1].condition.attribute.text(), "длинную шерсть"_t, 14},
      {"feature under 22", kundar::text::under_22_inches, "рост меньше 22 дюймов"_t, 21},
      {"feature over 30", kundar::text::over_30_inches, "рост больше 30 дюймов"_t, 21},
      {"feature tail", kundar::text::drooping_tail, "свисающий хвост"_t, 15},
      {"feature ears", kundar::text::long_ears, "длинные уши"_t, 11},
      {"feature temper", kundar::text::good_temper, "хороший характер"_t, 16},
      {"feature weight", kundar::text::over_100_pounds, "вес более 100 фунтов"_t, 20},
  };
}

TEST(KundarTexts, ExactBytesAndLengths) {
  for (const TextCase& c : text_cases()) {
    // Names the case in a failure message, since all cases share the same checks.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.in_program, c.written_here);
    // One byte per character: "колли" must give 5, where UTF-8 would give 10.
    EXPECT_EQ(c.in_program.size(), c.bytes);
    // front() and back() below need at least one byte; an empty text ends the whole test, leaving
    // later cases unchecked.
    ASSERT_FALSE(c.in_program.empty());
    EXPECT_NE(c.in_program.front(), ' ');
    EXPECT_NE(c.in_program.back(), ' ');
    EXPECT_EQ(c.in_program.find("  "), TextView::npos);
  }
}

TEST(KundarTexts, CockerSpanielHasAsciiHyphenAndE253) {
  const TextView name = breed_rules()[4].breed.text();
  // Must hold before name[12] is read. The first word fills 0 to 5, the hyphen is 6, and "спани"
  // fills 7 to 11.
  ASSERT_EQ(name.size(), 15u);
  EXPECT_EQ(platform::code_of(name[6]), 45u);   // "коккер" then '-'
  EXPECT_EQ(platform::code_of(name[12]), 253u);  // "спани" then 'э'
}

TEST(KundarTexts, RussianLettersAreSingleLowerCaseBytes) {
  // "а" is 224 and "я" 255 in 1251; the upper-case letters lie below 224.
  for (const TextCase& c : text_cases()) {
    SCOPED_TRACE(c.what);
    for (char ch : c.in_program) {
      const unsigned code = platform::code_of(ch);
      // The lower range admits spaces, digits and the hyphen, but ASCII capitals would pass too.
      // "К" is 202 and fails, as does "ё", which is 184 in 1251.
      EXPECT_TRUE(code < 128 || code >= 224) << "code " << code;
    }
  }
}

// Goes through every rule, where the table above samples only the first of each kind. A rule with
// no features adds no check.
TEST(KundarTexts, EveryFeatureIsAboutWhatTheDogHas) {
  for (const auto& rule : breed_rules())
    for (const auto& feature : rule.features) EXPECT_EQ(feature.subject.text(), "имеет"_t.view());
  for (const auto& rule : coat_rules()) EXPECT_EQ(rule.condition.subject.text(), "собака имеет"_t.view());
}

}  // namespace
