/*
 * Checks when the autoplayer counts a shot as safe, given the gun and the target's distance, hit
 * points and reach, and how many pellets land at a distance. Each row of the table describes its
 * situation in a sentence that serves both as the test's name and as the failure message.
 */
#include "tools/autoplay/tactics.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

using autoplay::Gun;
using autoplay::Target;

// The maps' own numbers: a pistol, a shotgun, and a zombie of 100 hit points that closes at
// 2.2 m/s and strikes from 1.6 m until it is hit.
constexpr Gun kPistol{34, 1, 0.5f, 0.3f};
// All 8 pellets of 14 make 112, enough for 100 hit points but not for 150.
constexpr Gun kShotgun{14, 8, 4, 0.9f};

Target zombie(float distance, float hitPoints = 100, float reach = 1.6f) {
  return {distance, hitPoints, reach, 2.2f};
}

struct Case {
  const char* what;
  Gun gun;
  Target target;
  bool safe;
};

class SafeShots : public ::testing::TestWithParam<Case> {};

TEST_P(SafeShots, AreThoseThatKillOrLeaveTheWidenedReachShortOfThePlayer) {
  const Case& c = GetParam();
  EXPECT_EQ(autoplay::safeShot(c.gun, c.target), c.safe) << c.what;
}

// The pistol's 34 a shot takes three hits to use up 100 hit points. The two that do not kill
// triple the reach each time: 1.6, 4.8, 14.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeShots,
    ::testing::Values(
        Case{"a pistol at 20 m: two hits leave a reach of 14.4 m", kPistol, zombie(20), true},
        Case{"a pistol at 10 m: the second hit lets it strike", kPistol, zombie(10), false},
        Case{"a pistol at 16 m: it closes in while the shots go", kPistol, zombie(16), false},
        Case{"a pistol shot that kills is always safe", kPistol, zombie(2, 30, 14.4f), true},
        Case{"once hit, the two hits left need 15.4 m or more", kPistol, zombie(12, 66, 4.8f),
             false},
        Case{"a shotgun blast at 3 m lands whole and kills", kShotgun, zombie(3), true},
        Case{"a shotgun blast at 10 m scatters past the body", kShotgun, zombie(10), false},
        Case{"a whole blast that does not kill widens the reach past any room", kShotgun,
             zombie(3, 150), false},
        Case{"a gun without damage is never safe", Gun{0, 1, 0, 0.3f}, zombie(30), false}),
    [](const auto& info) { return testing_support::caseName(info.param.what); });

// At the distances tried, the shotgun lands all its pellets or none: 8 at 4 m, 0 at 5.1 m.
TEST(LandingPellets, ASingleShotAlwaysLandsAndASpreadLandsWholeOnlyUpClose) {
  EXPECT_EQ(autoplay::landingPellets(kPistol, 80), 1);
  EXPECT_EQ(autoplay::landingPellets(kShotgun, 4), 8);
  EXPECT_EQ(autoplay::landingPellets(kShotgun, 5.1f), 0);
}

}  // namespace
