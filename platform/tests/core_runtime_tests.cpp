/*
 * Checks the run-time system: the term writer, checked addition, exit statuses, error messages,
 * the turning of escaped exceptions into run-time errors, and the report box. An error is followed
 * from where it is raised, through its number, module and position, to the text the user sees. The
 * report tests install a scripted host and afterwards read its boxes, beeps and clipboard.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/boxes.h"
#include "platform/testsupport/scripted_box_host.h"
#include "platform/runtime.h"

using namespace platform::literals;
using platform::Text;
using platform::testing::contains;

namespace {

constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();

}  // namespace

// The expected side uses raw strings, so \n there is two characters, a backslash and an n, while
// the input holds a real line feed. Only line feed, carriage return, quote and backslash are
// escaped: the tab, the comma and the Cyrillic bytes must come through unchanged.
TEST(WriteTextList, WritesTermsWithEscapes) {
  struct Case {
    std::vector<Text> items;
    Text written;
  };
  const Case cases[] = {
      {{}, "[]"},
      {{""}, R"([""])"},
      {{"a", "b"}, R"(["a","b"])"},
      {{"line\nnext"}, R"(["line\nnext"])"},
      {{"cr\rhere"}, R"(["cr\rhere"])"},
      {{"say \"hi\""}, R"(["say \"hi\""])"},
      {{"back\\slash"}, R"(["back\\slash"])"},
      {{"\\\"\n\r"}, R"(["\\\"\n\r"])"},
      {{"собака"_t, "колли"_t}, Text("[\"") + Text("собака"_t) + "\",\"" + Text("колли"_t) + "\"]"},
      {{"tab\tstays", "comma,inside"}, R"(["tab	stays","comma,inside"])"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::write_text_list(c.items), c.written);
}

// Sums that land exactly on a limit must still pass: max32 - 1 plus 1 is max32, and min32 + 1 plus
// -1 is min32. Operands of opposite sign cannot overflow, as max32 + min32 = -1 shows.
TEST(AddChecked, SumsThatFit) {
  struct Case {
    std::int32_t a, b, sum;
  };
  const Case cases[] = {
      {1, 2, 3}, {-1, 1, 0}, {max32, 0, max32}, {min32, 0, min32}, {max32, min32, -1}, {max32 - 1, 1, max32},
      {min32 + 1, -1, min32},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::add_checked(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(AddChecked, OverflowRaisesError1031AtTheCaller) {
  struct Case {
    std::int32_t a, b;
  };
  // Both directions are covered, by the smallest step past a limit and by the largest, and {1,
  // max32} shows that the order of the operands does not matter.
  for (const Case c : {Case{max32, 1}, Case{min32, -1}, Case{max32, max32}, Case{min32, min32}, Case{1, max32}}) {
    unsigned line = 0;
    try {
      // The assignment and the call must stay on one source line: the error's position comes from
      // the caller's std::source_location, and it is compared with this __LINE__. The comma makes
      // sure line is set before the call throws.
      line = __LINE__, platform::add_checked(c.a, c.b);
      ADD_FAILURE() << c.a << " + " << c.b << " did not overflow";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.code(), 1031);
      // The module is the file name without its extension, and the position's file is the name
      // without its directories.
      EXPECT_EQ(e.module(), "core_runtime_tests");
      ASSERT_TRUE(e.position());
      EXPECT_EQ(e.position()->file, "core_runtime_tests.cpp");
      EXPECT_EQ(e.position()->line, line);
      EXPECT_EQ(e.message(), "Integer overflow");
    }
  }
}

// Numbers above 255 keep their low byte: 1031 = 4 * 256 + 7 gives 7, and 6053 = 23 * 256 + 165
// gives 165. For 256 and 512 the low byte is 0, which a shell would take for success, so they give
// 255.
TEST(ExitStatus, FitsTheErrorNumberIntoAnExitCode) {
  struct Case {
    int code, status;
  };
  for (const Case c : {Case{1031, 7}, Case{6053, 165}, Case{6050, 162}, Case{256, 255}, Case{512, 255}, Case{7, 7},
                       Case{1, 1}, Case{255, 255}, Case{257, 1}})
    EXPECT_EQ(platform::exit_status_for(c.code), c.status) << c.code;
}

TEST(RuntimeErrorMessages, KnownNumbersHaveTheirMessage) {
  EXPECT_EQ(platform::runtime_error_message(1031), "Integer overflow");
  EXPECT_EQ(platform::runtime_error_message(6050), "Dialog resource not found");
  EXPECT_EQ(platform::runtime_error_message(6053), "Menu resource not found");
  // An unknown number still gets a message, and the number must appear in it, or the report would
  // not say what happened.
  EXPECT_TRUE(contains(platform::runtime_error_message(4242), "4242"));
}

// The exception is caught by its base class, so runtime_error_of has to find out its real kind.
// Since std::bad_array_new_length derives from std::bad_alloc, it counts as running out of memory.
// Only the first case carries a position.
TEST(RuntimeErrorOf, EveryExceptionBecomesARunTimeErrorOfThePlatform) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    int code;
    std::string message;
    bool positioned;
  };
  const Case cases[] = {
      {"a run-time error stays itself", [] { platform::add_checked(max32, 1); }, 1031, "Integer overflow", true},
      {"memory exhaustion", [] { throw std::bad_alloc(); }, 1001, "Out of memory", false},
      {"an impossible allocation size", [] { throw std::bad_array_new_length(); }, 1001, "Out of memory", false},
      {"any other exception, with its text", [] { throw std::out_of_range("index 7"); }, 1000,
       "Unexpected exception: index 7", false},
  };
  for (const Case& c : cases) {
    try {
      c.raise();
      ADD_FAILURE() << c.name << ": nothing thrown";
    } catch (const std::exception& e) {
      const platform::RuntimeError error = platform::runtime_error_of(e);
      EXPECT_EQ(error.code(), c.code) << c.name;
      EXPECT_EQ(error.message(), c.message) << c.name;
      EXPECT_EQ(error.position().has_value(), c.positioned) << c.name;
      EXPECT_EQ(error.module(), "core_runtime_tests") << c.name;  // where it arose, or where it was caught
    }
  }
  EXPECT_EQ(platform::runtime_error_message(1001), "Out of memory");
  EXPECT_EQ(platform::runtime_error_message(1000), "Unexpected exception");
}

namespace {

// Two errors built by hand, one with a position and one without, because that decides whether the
// box offers to copy the report.
const platform::RuntimeError positioned_error(1031, "consult", platform::SourcePosition{"consult.cpp", 42},
                                              "Integer overflow");
const platform::RuntimeError unpositioned_error(6053, "gui", std::nullopt, "Menu resource not found");

}  // namespace

TEST(ReportRuntimeError, AsksToRegisterOnTheClipboardWhenThePositionIsKnown) {
  platform::BeepOrderHost host;
  const platform::BoxHostGuard guard(host);
  platform::report_runtime_error(positioned_error);

  EXPECT_EQ(host.boxes_before_beep, std::vector<std::size_t>{0}) << "one beep, before the box";
  ASSERT_EQ(host.boxes().size(), 1u);
  const platform::BoxRecord& box = host.boxes()[0];
  EXPECT_EQ(box.kind, platform::BoxKind::ProgramError);
  EXPECT_EQ(box.caption, "Program Error");
  for (const char* part : {"1031", "consult", "consult.cpp:42", "Integer overflow", "Register On Clipboard?"})
    EXPECT_TRUE(contains(box.text, part)) << part << " missing from:\n" << box.text;
  EXPECT_EQ(box.buttons, (std::vector<Text>{"Yes", "No"}));
  EXPECT_EQ(box.default_button, 1) << "No is the default";
}

// What reaches the clipboard must equal runtime_error_report exactly. The box adds the question to
// that text, so copying the box's text instead would fail here.
TEST(ReportRuntimeError, YesCopiesTheReportNoDoesNot) {
  struct Case {
    int answer;
    bool copies;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    platform::ScriptedBoxHost host;
    // The answer is a button index: 0 is Yes, 1 is No.
    host.program_error_answer(c.answer);
    const platform::BoxHostGuard guard(host);
    platform::report_runtime_error(positioned_error);
    if (c.copies) {
      EXPECT_EQ(host.clipboard(), platform::runtime_error_report(positioned_error));
      EXPECT_TRUE(contains(host.clipboard(), "consult.cpp:42"));
      EXPECT_FALSE(contains(host.clipboard(), "Register On Clipboard?")) << "the question is not part of the report";
    } else {
      EXPECT_EQ(host.clipboard(), "");
    }
  }
}

TEST(ReportRuntimeError, WithoutAPositionOnlyOK) {
  platform::ScriptedBoxHost host;
  // Index 0 means Yes in the box with a question but OK in this one, so the empty clipboard shows
  // that pressing the first button is not enough to copy.
  host.program_error_answer(0);
  const platform::BoxHostGuard guard(host);
  platform::report_runtime_error(unpositioned_error);
  ASSERT_EQ(host.boxes().size(), 1u);
  const platform::BoxRecord& box = host.boxes()[0];
  EXPECT_EQ(box.caption, "Program Error");
  EXPECT_EQ(box.buttons, std::vector<Text>{"OK"});
  EXPECT_TRUE(contains(box.text, "gui"));
  EXPECT_TRUE(contains(box.text, "Menu resource not found"));
  EXPECT_FALSE(contains(box.text, "Register On Clipboard?"));
  EXPECT_EQ(host.clipboard(), "") << "nothing to register without a position";
  EXPECT_EQ(host.beeps(), 1);
}
