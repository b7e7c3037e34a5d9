#include "tools/autoplay/hands.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/controls/ControllerGUIButton.h"
#include "game/controls/InputControl.h"
#include "game/controls/SmoothMouseLook.h"
#include "game/state/selectionLevel.h"
#include "kit/weapon_manager.h"
#include "tests/support/test_runtime.h"

namespace {

// The fingers on mode 1's map, whose controls are the game's own touch controls.
class Fingers : public ::testing::Test {
 protected:
  testing_support::TestRuntime t;
  InputControl* hub = nullptr;
  std::optional<autoplay::Hands> hands;

  void SetUp() override {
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
    return *t.rt().scene().find(path)->get<T>();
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
  float before = look.rotationX;
  hands->look({5, 0});
  frames(1);
  EXPECT_FLOAT_EQ(look.rotationX, before + 5 * look.degreesPerPixel());
}

TEST_F(Fingers, LiftAndPutTheLookFingerDownAgainBeforeItLeavesTheArea) {
  SmoothMouseLook& look = on<SmoothMouseLook>("View");
  frames(1);
  int turning = 0;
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
  EXPECT_TRUE(hub->useHold);
  frames(autoplay::Hands::kPressFrames);
  EXPECT_FALSE(hub->useHold);
}

}  // namespace
