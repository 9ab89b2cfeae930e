// The toolbox's texts, which need no screen.
#include <gtest/gtest.h>

#include "platform/toolbox.h"

using namespace platform;

namespace {

// Only the first semicolon divides, so "Copy;Copy;twice" gives "Copy" and "Copy;twice". A text
// without one is all help and has an empty tooltip; a semicolon at either end leaves that side
// empty.
TEST(SplitControlText, CutsAtTheFirstSemicolon) {
  struct Case {
    const char* text;
    const char* tooltip;
    const char* help;
  };
  const Case cases[] = {
      {"New;New file", "New", "New file"},
      {"Copy;Copy;twice", "Copy", "Copy;twice"},
      {"no semicolon", "", "no semicolon"},
      {";only help", "", "only help"},
      {"only tip;", "only tip", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const ControlTexts texts = split_control_text(c.text);
    EXPECT_EQ(texts.tooltip, c.tooltip) << c.text;
    EXPECT_EQ(texts.help, c.help) << c.text;
  }
}

}  // namespace
