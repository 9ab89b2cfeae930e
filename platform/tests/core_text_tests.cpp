#include <gtest/gtest.h>

#include "platform/text.h"

using namespace platform::literals;

TEST(TextLiteral, RussianLiteralBecomes1251Bytes) {
  constexpr auto dog = "собака"_t;
  static_assert(dog.size == 6);
  EXPECT_EQ(platform::code_of(dog.bytes[0]), 241u);
}
