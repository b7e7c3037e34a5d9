// The game's draws are its own arithmetic: the same numbers from every standard library and CPU,
// inside their ranges, and even.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace {

// Recorded sessions and the play scripts' expected logs were made with these numbers: a change here
// moves every spawn and every shot's spread.
TEST(Random, ASeedGivesTheSameNumbersOnEveryBuild) {
  // Each list gets its own generator from seed 7, so it does not depend on how many numbers the
  // list before it used.
  eng::Random ints(7);
  std::vector<int> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(ints.range(0, 100));
  EXPECT_EQ(drawn, (std::vector<int>{75, 94, 11, 89, 14, 5}));

  eng::Random floats(7);
  std::vector<float> angles;
  for (int i = 0; i < 4; ++i) angles.push_back(floats.range(0.0f, 360.0f));
  EXPECT_EQ(angles, (std::vector<float>{271.578705f, 341.748413f, 42.2691422f, 321.088745f}));

  eng::Random wide(7);
  std::vector<int> wideDrawn;
  // This span is 4294967295, more than an int can hold, so a width worked out in int would
  // overflow.
  for (int i = 0; i < 3; ++i) wideDrawn.push_back(wide.range(INT_MIN, INT_MAX));
  EXPECT_EQ(wideDrawn, (std::vector<int>{1092576561, 1929733971, -1643193151}));
}

TEST(Random, ReseedingStartsTheSameNumbersAgain) {
  eng::RandomOwner random(3);
  int first = random.range(0, 1000000);
  random.range(0, 1000000);
  random.seed(3);
  EXPECT_EQ(random.range(0, 1000000), first);
}

struct IntRange {
  int lo, hi;
};

TEST(Random, IntegersStayInsideTheirHalfOpenRange) {
  // The upper end is excluded: {0, 1} leaves only 0, and {INT_MAX - 1, INT_MAX} only INT_MAX - 1.
  const IntRange ranges[] = {{0, 1},
                             {0, 2},
                             {-5, 5},
                             {3, 100000007},
                             {0, 10},
                             {INT_MIN, INT_MAX},
                             {INT_MIN, INT_MIN + 2},
                             {INT_MAX - 1, INT_MAX}};
  eng::Random random(11);
  for (IntRange r : ranges) {
    for (int i = 0; i < 2000; ++i) {
      int x = random.range(r.lo, r.hi);
      ASSERT_GE(x, r.lo) << "[" << r.lo << ", " << r.hi << ")";
      ASSERT_LT(x, r.hi) << "[" << r.lo << ", " << r.hi << ")";
    }
  }
}

TEST(Random, AnEmptyOrBackwardRangeGivesItsLowEnd) {
  eng::Random random(1);
  // No number satisfies 4 <= x < 4, so the first argument comes back, even when it is the larger
  // one, as with 9 and 2.
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.range(9, 2), 9);
}

TEST(Random, FloatsStayInsideTheirClosedRange) {
  eng::Random random(5);
  for (int i = 0; i < 10000; ++i) {
    float x = random.range(-2.5f, 2.5f);
    ASSERT_GE(x, -2.5f);
    ASSERT_LE(x, 2.5f);
  }
  EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, EveryFaceOfADieComesUpAboutEquallyOften) {
  eng::Random random(2);
  std::array<int, 6> counts{};
  const int rolls = 60000;
  // An even die gives 60000 / 6 = 10000 a face, and a count may be off by a twentieth, 500. The
  // seed is fixed, so the counts are the same in each run.
  for (int i = 0; i < rolls; ++i) ++counts[random.range(0, 6)];
  for (int face = 0; face < 6; ++face)
    EXPECT_NEAR(counts[face], rolls / 6, rolls / 6 / 20) << "face " << face;

  std::array<int, 4> quarters{};
  // The closed range can give 4.0 itself, which truncates to 4, past the array's end; the
  // remainder puts it in quarter 0.
  for (int i = 0; i < rolls; ++i) ++quarters[static_cast<int>(random.range(0.0f, 4.0f)) % 4];
  for (int q = 0; q < 4; ++q)
    EXPECT_NEAR(quarters[q], rolls / 4, rolls / 4 / 20) << "quarter " << q;
}

}  // namespace
