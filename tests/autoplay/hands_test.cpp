/*
 * Drives the game through the autoplayer's fingers and checks that the game's own controls react.
 * A test tells the hands what to do, feed runs before each frame so that the frame sees the
 * touches, and the result is read back from the hub, the look or the weapon manager. Fingers
 * covers the default hands, which answer within a few frames; Thumbs covers a second style, which
 * reacts late, shares two fingers among the controls and trembles.
 */
#include "tools/autoplay/hands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "game/controls/ControllerGUIButton.h"
#include "game/controls/InputControl.h"
#include "game/controls/SmoothMouseLook.h"
#include "game/state/selectionLevel.h"
#include "kit/weapon_manager.h"
#include "tests/support/test_runtime.h"

namespace {

// The path and the component have to exist in the loaded scene, as both results are dereferenced
// at once.
template <class T>
T& on(testing_support::TestRuntime& t, const std::string& path) {
  return *t.rt().scene().find(path)->get<T>();
}

// The fingers on mode 1's map, whose controls are the game's own touch controls.
class Fingers : public ::testing::Test {
 protected:
  testing_support::TestRuntime t;
  InputControl* hub = nullptr;
  std::optional<autoplay::Hands> hands;

  void SetUp() override {
    // Set before the load, so that the scene starts up with mode 1 chosen. The hands are made
    // after it because they need the hub found in the loaded scene.
    selectionLevel::currentlvl(t.rt()) = 1;
    t.rt().loadNow("level1");
    t.frames(1);
    hub = t.rt().scene().findComponent<InputControl>();
    ASSERT_NE(hub, nullptr);
    hands.emplace(t.rt(), *hub);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      hands->feed();
      t.frames(1);
    }
  }
  template <class T>
  T& on(const std::string& path) {
    // The leading colons pick the file's own template, which this member's name hides.
    return ::on<T>(t, path);
  }
};

TEST_F(Fingers, HoldTheFireButtonSoTheHubFiresAndLetItGo) {
  hands->fire(true);
  frames(3);
  EXPECT_TRUE(on<ControllerGUIButton>("Canvas/Controls/Fire").isOverImage);
  EXPECT_TRUE(hub->fireHold);
  hands->fire(false);
  frames(2);
  EXPECT_FALSE(hub->fireHold);
}

TEST_F(Fingers, PushTheJoystickSoTheHubsArrowsWalkThePlayer) {
  // Direction 0 is straight ahead. Each new push gets four frames to pass through the joystick
  // before the hub's flags are read.
  hands->walk(0);
  frames(4);
  EXPECT_TRUE(hub->forwardHold);
  EXPECT_FALSE(hub->backHold || hub->leftHold || hub->rightHold);
  hands->walk(3);
  frames(4);
  EXPECT_TRUE(hub->backHold && hub->rightHold) << "3 is back and to the right";
  EXPECT_FALSE(hub->forwardHold || hub->leftHold);
  hands->walk(std::nullopt);
  frames(4);
  EXPECT_FALSE(hub->forwardHold || hub->backHold || hub->leftHold || hub->rightHold);
}

TEST_F(Fingers, DragInTheLookAreaToTurnByThePixelsTimesTheLooksDegreesAPixel) {
  SmoothMouseLook& look = on<SmoothMouseLook>("View");
  frames(1);  // the finger lands
  // Read after the landing, so that the difference below comes from the 5 pixel drag alone.
  float before = look.rotationX;
  hands->look({5, 0});
  frames(1);
  EXPECT_FLOAT_EQ(look.rotationX, before + 5 * look.degreesPerPixel());
}

TEST_F(Fingers, LiftAndPutTheLookFingerDownAgainBeforeItLeavesTheArea) {
  SmoothMouseLook& look = on<SmoothMouseLook>("View");
  frames(1);
  int turning = 0;
  // Three rounds of seven frames with two lost in each leave 21 - 6 = 15 turning frames; the upper
  // bound of 19 demands that at least two were lost.
  for (int i = 0; i < 21; ++i) {
    look.rotationY = 0;  // off the pitch limit, so every drag that arrives shows
    hands->look({0, 60});
    frames(1);
    turning += look.rotationY > 0;
  }
  EXPECT_GE(turning, 15) << "of every seven frames, the lift and the landing lose two";
  EXPECT_LE(turning, 19) << "a 60 pixel drag a frame must have left the area";
  EXPECT_EQ(on<JoystickCircle>("Canvas/Controls/Joystick").outputForce, 0)
      << "the look finger never took the joystick";
}

TEST_F(Fingers, GiveTheWeaponAndUseButtonsOneShortPressEach) {
  auto& weapons = on<kit::WeaponManager>("Player");
  hands->switchWeapon(+1);
  EXPECT_TRUE(hands->pressing());
  frames(autoplay::Hands::kPressFrames + 2);
  EXPECT_FALSE(hands->pressing());
  EXPECT_EQ(weapons.currentWeapon, 1);
  hands->pressUse();
  frames(2);
  // Two frames in, the button is still held; kPressFrames more take it past the end of the press.
  EXPECT_TRUE(hub->useHold);
  frames(autoplay::Hands::kPressFrames);
  EXPECT_FALSE(hub->useHold);
}

// A player's two thumbs on mode 1's map on a phone's shape, cutouts and all.
class Thumbs : public ::testing::Test {
 protected:
  testing_support::TestRuntime t;
  InputControl* hub = nullptr;
  std::optional<autoplay::Hands> hands;

  void SetUp() override {
    t.rt().setScreen({2400, 1080});
    t.rt().setSafeArea({120, 0, 120, 0});
    selectionLevel::currentlvl(t.rt()) = 1;
    t.rt().loadNow("level1");
    t.frames(1);
    hub = t.rt().scene().findComponent<InputControl>();
    ASSERT_NE(hub, nullptr);
    hands.emplace(t.rt(), *hub, autoplay::HandStyle{true, 7});
  }
  // One frame, and the touches it saw.
  const std::vector<eng::Touch>& frame() {
    // The list belongs to the runtime's input, so callers finish with it before they run the next
    // frame.
    hands->feed();
    t.frames(1);
    return t.rt().input().touches();
  }
  // A finger being lifted is still listed with its closing phase, and must not count as one on the
  // screen.
  static bool down(const eng::Touch& touch) {
    return touch.phase != eng::TouchPhase::Ended && touch.phase != eng::TouchPhase::Canceled;
  }
  static bool whole(eng::Vec2 p) { return p.x == std::round(p.x) && p.y == std::round(p.y); }
};

TEST_F(Thumbs, PlayWithTwoFingersAtMostTouchingWholePixelsOnly) {
  auto& weapons = on<kit::WeaponManager>(t, "Player");
  SmoothMouseLook& look = on<SmoothMouseLook>(t, "View");
  float yawBefore = look.rotationX;
  bool fired = false;
  // Over 360 frames the hands are told to walk in the first 60 of each 120 and to fire in the last
  // 29 of each 90. The weapon switch at frame 100 falls in a gap of both: 100 % 120 is 100 and 100
  // % 90 is 10.
  for (int f = 0; f < 6 * 60; ++f) {
    hands->walk(f % 120 < 60 ? std::optional<int>(2) : std::nullopt);
    hands->look({3.3f, 0.4f});
    hands->fire(f % 90 > 60);
    if (f == 100) hands->switchWeapon(+1);
    int fingers = 0;
    for (const eng::Touch& touch : frame()) {
      fingers += down(touch);
      EXPECT_TRUE(whole(touch.position)) << "frame " << f;
    }
    EXPECT_LE(fingers, 2) << "frame " << f;
    fired = fired || hub->fireHold;
  }
  EXPECT_TRUE(fired) << "the right thumb went to the fire button";
  EXPECT_EQ(weapons.currentWeapon, 1) << "and to the weapon button";
  EXPECT_GT(look.rotationX, yawBefore) << "and dragged in the look area between";
}

TEST_F(Thumbs, ActAQuarterOfASecondAfterTheyAreTold) {
  for (int f = 0; f < 30; ++f) frame();  // both thumbs down on their controls
  hands->fire(true);
  // The wait below gives up one game second after the order, so a button that is never pressed
  // cannot hang the test.
  double told = t.rt().time().sinceLoad();
  while (!hub->fireHold && t.rt().time().sinceLoad() < told + 1) frame();
  double late = t.rt().time().sinceLoad() - told;
  EXPECT_GE(late, autoplay::Hands::kReaction);
  EXPECT_LE(late, autoplay::Hands::kReaction + autoplay::Hands::kThumbTravel + 0.05)
      << "reaction, the thumb's way from the look area to the button, and a frame or two";
}

// A long swipe one way runs the thumb into the look area's edge, on one axis, again and again:
// it lifts, lands in the middle and goes on, and owes nothing once it is done.
TEST_F(Thumbs, DragAllTheyAreToldThoughTheLookAreaEndsUnderThem) {
  SmoothMouseLook& look = on<SmoothMouseLook>(t, "View");
  for (int f = 0; f < 30; ++f) frame();
  float before = look.rotationX;
  const eng::Vec2 drag{20, 0.5f};  // some 240 degrees in all, short of a wrap at 360
  const int frames = 120;
  // 120 frames of 20 pixels ask for 2400, the width of the whole screen, which no single stroke
  // inside the look area can cover.
  for (int f = 0; f < frames; ++f) {
    hands->look(drag);
    frame();
  }
  // Time for the late thumb to work off what it still owes.
  for (int f = 0; f < 60; ++f) frame();
  EXPECT_LT(glm::length(hands->lookInFlight()), 1.f);
  float wanted = frames * drag.x * look.degreesPerPixel();
  EXPECT_NEAR(look.rotationX - before, wanted, 3 * look.degreesPerPixel())
      << "all of it, but a pixel of wobble at each landing";
}

// The finger that pressed FIRE also turns the view here, so the right thumb aims as it fires.
TEST_F(Thumbs, AimWithTheThumbThatFires) {
  ASSERT_TRUE(hub->fireLooks);
  SmoothMouseLook& look = on<SmoothMouseLook>(t, "View");
  for (int f = 0; f < 30; ++f) frame();
  hands->fire(true);
  for (int f = 0; f < 30; ++f) frame();
  ASSERT_TRUE(hub->fireHold);
  float before = look.rotationX;
  for (int f = 0; f < 30; ++f) {
    hands->look({10, 0});
    frame();
    EXPECT_TRUE(hub->fireHold) << "frame " << f << ": the thumb left the fire button";
  }
  for (int f = 0; f < 30; ++f) frame();
  // The shots' kick moves the view as well, so only most of the drag shows as turning.
  EXPECT_GT(look.rotationX - before, 200 * look.degreesPerPixel());
}

TEST_F(Thumbs, WobbleByAPixelWhileHeldStill) {
  for (int f = 0; f < 30; ++f) frame();
  std::set<std::pair<float, float>> seen;
  eng::Vec2 first{0, 0};
  for (int f = 0; f < 60; ++f) {
    for (const eng::Touch& touch : frame()) {
      // The screen is 2400 wide, so its right half starts at 1200.
      if (touch.position.x < 1200) continue;  // the right thumb, on the look area
      if (seen.empty()) first = touch.position;
      seen.insert({touch.position.x, touch.position.y});
      // The first position may itself be off the resting point by kJitter one way and a later one
      // by kJitter the other, hence twice kJitter.
      EXPECT_LE(std::abs(touch.position.x - first.x), 2 * autoplay::Hands::kJitter);
      EXPECT_LE(std::abs(touch.position.y - first.y), 2 * autoplay::Hands::kJitter);
    }
  }
  EXPECT_GT(seen.size(), 3u) << "a held thumb is never quite still";
}

}  // namespace
