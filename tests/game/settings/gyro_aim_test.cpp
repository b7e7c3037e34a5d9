// Aiming by turning the phone: the view turns by the gyroscope's rate times the sensitivity,
// not at all below the dead zone, the pitch the other way when inverted, the same way on the
// screen however the phone is turned sideways, and never while paused or in the background.
#include <gtest/gtest.h>

#include "engine/lifecycle/app_lifecycle.h"
#include "game/controls/SmoothMouseLook.h"
#include "game/settings/SettingsApplier.h"
#include "tests/game/settings/settings_fixture.h"

namespace {

using eng::DeviceHold;
using settings_testing::Settings;
using settings_testing::SettingsRuntime;

constexpr float kDegreesPerRadian = 57.29578f;

struct Rig {
  explicit Rig(Settings settings = {{"gyroAim", 1}}) : t("rig", settings) { t.frames(1); }

  // The phone turned at `rate` (its own axes) for a second.
  void turn(eng::Vec3 rate, DeviceHold hold = DeviceHold::Landscape) {
    t.rt().input().setGyro(rate, hold);
    t.seconds(1);
  }

  SettingsRuntime t;
  SmoothMouseLook& look = t.at<SmoothMouseLook>("View");
};

struct RateCase {
  const char* name;
  Settings settings;
  eng::Vec3 rate;  // held landscape: x turns about the screen's up axis, y about its left
  float yaw, pitch;
};

TEST(GyroAim, TheViewTurnsByTheRateTimesTheSensitivity) {
  const RateCase cases[] = {
      {"off by default", {}, {1, 0, 0}, 0, 0},
      {"turned left", {{"gyroAim", 1}}, {1, 0, 0}, -kDegreesPerRadian, 0},
      {"turned right, half as far",
       {{"gyroAim", 1}, {"gyroSensitivity", 50}},
       {-1, 0, 0},
       kDegreesPerRadian / 2,
       0},
      {"tilted up", {{"gyroAim", 1}}, {0, -0.5f, 0}, 0, kDegreesPerRadian / 2},
      {"tilted up, inverted",
       {{"gyroAim", 1}, {"gyroInvert", 1}},
       {0, -0.5f, 0},
       0,
       -kDegreesPerRadian / 2},
      {"turned left, inverted",
       {{"gyroAim", 1}, {"gyroInvert", 1}},
       {0.5f, 0, 0},
       -kDegreesPerRadian / 2,
       0},
      {"rolled about the screen's face", {{"gyroAim", 1}}, {0, 0, 2}, 0, 0},
      {"drifting within the dead zone", {{"gyroAim", 1}}, {0.012f, -0.012f, 0}, 0, 0},
      {"just past the dead zone", {{"gyroAim", 1}}, {0.03f, 0, 0}, -0.03f * kDegreesPerRadian, 0},
  };
  for (const RateCase& c : cases) {
    Rig r(c.settings);
    r.turn(c.rate);
    EXPECT_NEAR(r.look.rotationX, c.yaw, 0.01f) << c.name;
    EXPECT_NEAR(r.look.rotationY, c.pitch, 0.01f) << c.name;
  }
}

// The player turns the phone the same way in either hand; the screen turned with it.
TEST(GyroAim, HeldTheOtherWayRoundTheSameTurnOfThePlayerTurnsTheSameWay) {
  Rig landscape, flipped;
  landscape.turn({0.5f, -0.25f, 0}, DeviceHold::Landscape);
  flipped.turn({-0.5f, 0.25f, 0}, DeviceHold::LandscapeFlipped);
  EXPECT_LT(landscape.look.rotationX, -1);
  EXPECT_GT(landscape.look.rotationY, 1);
  EXPECT_NEAR(flipped.look.rotationX, landscape.look.rotationX, 0.01f);
  EXPECT_NEAR(flipped.look.rotationY, landscape.look.rotationY, 0.01f);
  Rig same;
  same.turn({0.5f, -0.25f, 0}, DeviceHold::LandscapeFlipped);
  EXPECT_NEAR(same.look.rotationX, -landscape.look.rotationX, 0.01f)
      << "the phone's own axes read the other way round";
}

TEST(GyroAim, NothingTurnsWhilePausedOrInTheBackground) {
  Rig paused;
  paused.t.rt().time().setTimeScale(0);
  paused.turn({1, 1, 0});
  EXPECT_EQ(paused.look.rotationX, 0);
  EXPECT_EQ(paused.look.rotationY, 0);

  Rig away;
  away.t.rt().lifecycle().raise(eng::AppEvent::Background);
  away.t.frames(1);
  away.t.rt().time().setTimeScale(1);  // as if a panel had resumed it behind the player's back
  away.turn({1, 1, 0});
  EXPECT_EQ(away.look.rotationX, 0);
  EXPECT_EQ(away.look.rotationY, 0);
}

TEST(GyroAim, TheSettingsAreKeptAndAChangeTakesEffectAtOnce) {
  Rig r(Settings{});
  EXPECT_FALSE(r.look.gyroAim);
  r.t.settings().set("gyroAim", 1);
  r.t.settings().set("gyroSensitivity", 1000);
  applySettings(r.t.rt().scene(), r.t.rt().store());
  EXPECT_TRUE(r.look.gyroAim);
  EXPECT_FLOAT_EQ(r.look.gyroScale, 3) << "held within its range";
  EXPECT_EQ(r.t.store->getInt("settings.gyroAim"), 1);
}

}  // namespace
