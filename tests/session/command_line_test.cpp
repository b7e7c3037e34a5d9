#include "session/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// The sentence a bad word is refused with, or "" when it is taken.
template <class Read>
std::string refusal(Read read) {
  try {
    read();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}

TEST(CommandLines, GiveTheWordsInOrderAndEachFlagItsValue) {
  CommandLine words({"--store", "a.db", "level1", "--seed", "42", "--limit", "0.5"});
  EXPECT_EQ(words.next(), "--store");
  EXPECT_EQ(words.value("--store"), "a.db");
  EXPECT_EQ(words.next(), "level1");
  EXPECT_EQ(words.next(), "--seed");
  EXPECT_EQ(words.whole("--seed"), 42u);
  EXPECT_EQ(words.next(), "--limit");
  EXPECT_DOUBLE_EQ(words.positive("--limit"), 0.5);
  EXPECT_TRUE(words.done());
  EXPECT_EQ(refusal([&] { words.value("--limit"); }), "--limit needs a value");
}

TEST(CommandLines, RefuseABadNumberWithTheFlagItWasFor) {
  struct Case {
    std::string text;
    bool positive, whole;
  } cases[] = {{"3", true, true},    {"2.5", true, false}, {"0", false, true},
               {"-1", false, false}, {"x", false, false},  {"", false, false},
               {"7x", false, false}, {"1e3", true, false}, {"99999999999999999999", true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(refusal([&] { CommandLine::positiveNumber("--dt", c.text); }),
              c.positive ? "" : "--dt wants a positive number")
        << c.text;
    EXPECT_EQ(refusal([&] { CommandLine::wholeNumber("--seed", c.text); }),
              c.whole ? "" : "--seed wants a whole number")
        << c.text;
  }
  EXPECT_EQ(refusal([] { CommandLine::unknown("--fast"); }), "unknown option --fast");
}

}  // namespace
