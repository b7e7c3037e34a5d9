// The scripted walkers: the route as a function of the game clock, pausing, stopping, and the
// facings the depth marks give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/animator.h"
#include "game/world/Walker.h"
#include "tests/support/case_name.h"
#include "tests/support/test_runtime.h"

namespace {

// Loads the yard map once per test and checks where its walkers stand, which clip plays and which
// way they face. Each test moves time on with clockAt or k.frames, then reads the scene object
// found by name. Positions are compared with fixed values for a clock reading, headings as an
// angle between directions, so a test may overwrite the rotation and watch when it is put back.
class WalkerTest : public ::testing::Test {
 protected:
  WalkerTest() : k(testing_support::gameData() + "/tests/game/world/data") {
    k.rt().loadNow("yard");
  }

  eng::SceneObject& walker(const char* name) { return *k.rt().scene().find(name); }
  // How far, in degrees, the walker's heading is from the heading of `degrees` of yaw.
  float offHeading(const char* name, float degrees) {
    eng::Vec3 want = eng::quatFromEulerDegrees({0, degrees, 0}) * eng::Vec3(0, 0, 1);
    float cosine = glm::dot(walker(name).local().rotation * eng::Vec3(0, 0, 1), want);
    // Rounding can carry the dot product of two unit vectors just past 1, where acos gives NaN, so
    // it is clamped first.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
  }
  // Frames until the game clock reads `clock` (frame times of 1/40 s add up exactly).
  void clockAt(double clock) {
    while (k.rt().time().gameClock() < clock - 1e-9) k.rt().frame(1.0f / 40);
  }

  testing_support::TestRuntime k;
};

struct RouteCase {
  double clock;
  float x2, x3;
};

class WalkerRoute : public WalkerTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(WalkerRoute, StandsWhereTheGameClockPutsIt) {
  clockAt(GetParam().clock);
  EXPECT_NEAR(walker("Walker2").worldPosition().x, GetParam().x2, 1e-3);
  EXPECT_NEAR(walker("Walker3").worldPosition().x, GetParam().x3, 1e-3);
  EXPECT_FLOAT_EQ(walker("Walker2").worldPosition().y, 93);
  EXPECT_FLOAT_EQ(walker("Walker2").worldPosition().z, -14);
  EXPECT_FLOAT_EQ(walker("Walker3").worldPosition().z, -20);
}

// Walker2 gains 11.325 in x per quarter second and Walker3 loses 8.5875. Traced back to clock 0
// that gives 94 and 127, the values expected again at 1.0.
INSTANTIATE_TEST_SUITE_P(
    Clock, WalkerRoute,
    ::testing::Values(RouteCase{0.25, 105.325f, 118.4125f}, RouteCase{0.5, 116.65f, 109.825f},
                      RouteCase{1.0, 94, 127}),
    [](const auto& info) {
      // A parameter name in GoogleTest may not contain a dot, so a clock such as 0.25 has to be
      // converted first.
      return "At" + testing_support::caseName(testing_support::shortNumber(info.param.clock)) +
             "Seconds";
    });

TEST_F(WalkerTest, PlaysItsWalkClipWhileItMoves) {
  k.frames(1);
  EXPECT_EQ(walker("Walker2").get<eng::Animator>()->currentClip(), "walk");
}

TEST_F(WalkerTest, StandsStillWhileThePauseLasts) {
  clockAt(0.25);
  k.rt().time().setTimeScale(0);
  // Counted in frames, because clockAt waits for a clock that stands still here.
  k.frames(30);
  EXPECT_NEAR(walker("Walker2").worldPosition().x, 105.325f, 1e-3);
}

TEST_F(WalkerTest, BeyondTheLowerMarkItIsTurnedAtOnceAndAgainEveryFewTenths) {
  k.frames(1);
  EXPECT_NEAR(offHeading("Walker2", 102), 0, 0.05f);
  EXPECT_NEAR(offHeading("Walker3", 277), 0, 0.05f);
  walker("Walker2").local().rotation = eng::quatFromEulerDegrees({0, 10, 0});
  // The hand-set 10 degrees must survive until 0.2 and be gone by 0.35, so the turn is periodic
  // and not made on each frame.
  clockAt(0.2);
  EXPECT_NEAR(offHeading("Walker2", 10), 0, 0.05f) << "not before the reset";
  clockAt(0.35);
  EXPECT_NEAR(offHeading("Walker2", 102), 0, 0.05f);
}

TEST_F(WalkerTest, AStoppedWalkerStaysPutButIsStillTurned) {
  clockAt(0.25);
  walker("Walker2").callOperation("waked");
  walker("Walker2").local().rotation = eng::quatFromEulerDegrees({0, 10, 0});
  // A walker still on its route would have left 105.325 long before, as it is due at 116.65 by
  // clock 0.5.
  clockAt(0.75);
  EXPECT_NEAR(walker("Walker2").worldPosition().x, 105.325f, 1e-3);
  EXPECT_NEAR(offHeading("Walker2", 102), 0, 0.05f);
}

TEST_F(WalkerTest, TransTurnsToTheUpperMarksFacing) {
  k.frames(1);
  walker("Walker2").callOperation("trans");
  EXPECT_NEAR(offHeading("Walker2", 270), 0, 0.05f);
}

}  // namespace
