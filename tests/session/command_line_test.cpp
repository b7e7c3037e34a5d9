/*
 * Checks how command-line words become values and options, and the exact sentences that bad words
 * are refused with. The first two tests work on CommandLine itself, taking words in order or
 * converting single strings; the last goes through parseOptions with a whole argument list.
 * Refusals arrive as std::invalid_argument, which a shared helper turns into a string, so a table
 * can state acceptance as an empty sentence.
 */
#include "session/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "session/options.h"

namespace {

// The sentence a bad word is refused with, or "" when it is taken.
template <class Read>
std::string refusal(Read read) {
  // Only std::invalid_argument counts as a refusal: a std::out_of_range let through from a number
  // conversion would escape and fail the test.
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
  // All seven words are used up by now, so the flag finds nothing after it.
  EXPECT_EQ(refusal([&] { words.value("--limit"); }), "--limit needs a value");
}

TEST(CommandLines, RefuseABadNumberWithTheFlagItWasFor) {
  // The two readings part on several rows: 0 is whole but not positive, 2.5 and 1e3 are positive
  // but not whole, and twenty nines pass as a floating value yet exceed 64 bits.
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

// A screen or safe area past 16384 pixels a side, and a frame time outside 0.1 ms to 1 s, are
// refused before anything runs.
TEST(GameOptions, RefuseScreenSizesAndFrameTimesOutOfRange) {
  const std::string screen = "--screen wants WIDTHxHEIGHT, each from 1 to 16384 pixels";
  const std::string safeArea =
      "--safe-area wants LEFT,TOP,RIGHT,BOTTOM in whole pixels up to 16384";
  const std::string dt = "--dt wants a number from 0.0001 to 1 seconds";
  struct Case {
    std::string flag, value, refusal;
  } cases[] = {{"--screen", "1280x800", ""},
               {"--screen", "16384x16384", ""},
               {"--screen", "1x1", ""},
               {"--screen", "4294967295x1", screen},
               {"--screen", "16385x800", screen},
               {"--screen", "0x800", screen},
               {"--screen", "-1280x800", screen},
               {"--screen", "1280x800x2", screen},
               {"--screen", "1280x", screen},
               {"--safe-area", "120,0,120,0", ""},
               {"--safe-area", "4294967296,0,0,0", safeArea},
               {"--safe-area", "0,0,16385,0", safeArea},
               {"--safe-area", "1,2,3", safeArea},
               {"--dt", "0.016", ""},
               {"--dt", "0.0001", ""},
               {"--dt", "1", ""},
               {"--dt", "1e-30", dt},
               {"--dt", "2", dt}};
  for (const Case& c : cases) {
    std::vector<std::string> words = {"zombie", c.flag, c.value};
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so that vector must stay unchanged until
    // parseOptions returns.
    for (std::string& w : words) argv.push_back(w.data());
    std::string said = refusal([&] { parseOptions(int(argv.size()), argv.data()); });
    // Compares only the start, so a longer message still matches; with an empty expectation this
    // holds for any message, which is why the next check is needed.
    EXPECT_EQ(said.substr(0, c.refusal.size()), c.refusal) << c.flag << " " << c.value;
    EXPECT_EQ(said.empty(), c.refusal.empty()) << c.flag << " " << c.value << ": " << said;
  }
  // Both flags in one call, with four different insets so that swapped sides would show.
  std::vector<std::string> words = {"zombie", "--screen", "16384x768", "--safe-area", "1,2,3,4"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  Options o = parseOptions(int(argv.size()), argv.data());
  EXPECT_EQ(o.screen, eng::Vec2(16384, 768));
  EXPECT_EQ(o.safeArea, (eng::Insets{1, 2, 3, 4}));
}

}  // namespace
