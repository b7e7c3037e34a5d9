// The gyroscope as the input gives it: the device's rate turned into the screen's axes for
// each way the phone is held, held in the snapshot until a newer one, let go with the input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/device_hold.h"
#include "engine/input/input.h"

namespace {

using eng::DeviceHold;
using eng::Vec3;

struct HoldCase {
  DeviceHold hold;
  Vec3 device;  // the phone's own rate
  Vec3 screen;  // about the screen's right, up and outward axes
};

// A phone turned about its own x (its right side) while its right side is up turns about the
// screen's up axis; held the other way round, the same turn is the opposite one on the screen.
TEST(GyroInput, TheRateFollowsTheWayThePhoneIsHeld) {
  const HoldCase cases[] = {
      {DeviceHold::Upright, {1, 2, 3}, {1, 2, 3}},
      {DeviceHold::Landscape, {1, 0, 0}, {0, 1, 0}},
      {DeviceHold::Landscape, {0, 1, 0}, {-1, 0, 0}},
      {DeviceHold::LandscapeFlipped, {1, 0, 0}, {0, -1, 0}},
      {DeviceHold::LandscapeFlipped, {0, 1, 0}, {1, 0, 0}},
      {DeviceHold::LandscapeFlipped, {0, 0, 2}, {0, 0, 2}},
  };
  for (const HoldCase& c : cases) {
    eng::InputFeed input;
    input.setGyro(c.device, c.hold);
    EXPECT_EQ(input.gyro(), Vec3(0, 0, 0)) << "not before the frame that takes it";
    input.beginFrame();
    EXPECT_EQ(input.gyro(), c.screen) << eng::deviceHoldName(c.hold);
  }
}

TEST(GyroInput, ARateHoldsUntilANewerOneAndGoesWithTheInput) {
  eng::InputFeed input;
  input.setGyro({0, 0.5f, 0}, DeviceHold::Upright);
  input.beginFrame();
  input.beginFrame();
  EXPECT_EQ(input.gyro(), Vec3(0, 0.5f, 0));
  input.releaseAll();
  input.beginFrame();
  EXPECT_EQ(input.gyro(), Vec3(0, 0, 0));
}

TEST(GyroInput, ARateThatIsNotFiniteIsNoneAndAHugeOneIsHeldWithinReach) {
  eng::InputFeed input;
  input.setGyro({std::nanf(""), 1, 0}, DeviceHold::Upright);
  input.beginFrame();
  EXPECT_EQ(input.gyro(), Vec3(0, 0, 0));
  input.setGyro({1e9f, -std::numeric_limits<float>::max(), 0}, DeviceHold::Upright);
  input.beginFrame();
  EXPECT_EQ(input.gyro(), Vec3(eng::Input::kMostGyroRate, -eng::Input::kMostGyroRate, 0));
}

TEST(GyroInput, EveryHoldHasTheNameScriptsUse) {
  for (DeviceHold hold : {DeviceHold::Upright, DeviceHold::Landscape, DeviceHold::LandscapeFlipped})
    EXPECT_EQ(eng::deviceHoldNamed(eng::deviceHoldName(hold)), hold);
  EXPECT_FALSE(eng::deviceHoldNamed("portrait"));
}

}  // namespace
