// Firing and aiming with one thumb on a map of the game, on a phone's shape: the finger that
// holds FIRE also turns the view, wherever it slides, and fires until it lifts; auto-fire fires
// while the crosshair is on a zombie; aim assist slows a drag there. Both settings are off
// unless the player turns them on.
#include <gtest/gtest.h>

#include "engine/gui/screen_image.h"
#include "game/controls/InputControl.h"
#include "game/controls/SmoothMouseLook.h"
#include "game/settings/PlayerSettings.h"
#include "kit/enemy_ai.h"
#include "kit/enemy_damage.h"
#include "kit/player.h"
#include "kit/weapon.h"
#include "tests/game/controls/phone_map.h"

namespace {

class OneThumb : public ::testing::Test {
 protected:
  testing_support::TestRuntime t;
  SmoothMouseLook* look = nullptr;
  InputControl* hub = nullptr;
  kit::Weapon* pistol = nullptr;
  eng::Vec2 fire;  // the fire button's middle, in touch coordinates

  void start(const std::map<std::string, int>& settings = {}) {
    for (const auto& [name, value] : settings) PlayerSettings(*t.store).set(name, value);
    controls_testing::startOnAPhone(t, "level2");
    look = t.rt().scene().findComponent<SmoothMouseLook>();
    hub = t.rt().scene().findComponent<InputControl>();
    pistol = t.rt().scene().find("View/MainCamera/Pistol")->get<kit::Weapon>();
    eng::Rect r = t.rt().scene().find("Canvas/Controls/Fire")->get<eng::ScreenImage>()->pixelRect();
    fire = {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A zombie standing still on the crosshair, `metres` away.
  void zombieOnTheCrosshair(float metres = 6) {
    kit::Player* player = kit::findPlayer(t.rt().scene());
    kit::EnemyDamage* zombie = nullptr;
    for (kit::EnemyDamage* e : t.rt().scene().findComponents<kit::EnemyDamage>(false))
      if (e->alive()) zombie = e;
    ASSERT_NE(zombie, nullptr);
    if (zombie->ai) zombie->ai->setEnabled(false);
    eng::Vec3 at = player->aimOrigin() + player->aimDirection() * metres;
    zombie->object().setWorldPosition({at.x, at.y - 1, at.z});
    t.frames(2);
    ASSERT_TRUE(pistol->aimsAtEnemy());
  }
  float dragYaw(eng::Vec2 from, float pixels) {
    float before = look->rotationX;
    t.touch(5, eng::TouchPhase::Moved, from + eng::Vec2(pixels, 0));
    return look->rotationX - before;
  }
};

TEST_F(OneThumb, AFingerHeldOnFireTurnsTheViewAndFiresWhereverItSlides) {
  start();
  t.press(5, fire);
  float perPixel = look->degreesPerPixel();
  EXPECT_NEAR(dragYaw(fire, -20), -20 * perPixel, 1e-4) << "from its first move on";
  EXPECT_TRUE(hub->fireHold);
  EXPECT_NEAR(dragYaw(fire, -40), -20 * perPixel, 1e-4) << "the thumb drags the view left";
  int before = pistol->ammo;
  EXPECT_NEAR(dragYaw(fire, -400), -360 * perPixel, 1e-4) << "off the button it goes on";
  EXPECT_TRUE(hub->fireHold) << "and so does the fire";
  t.seconds(1);
  EXPECT_LT(pistol->ammo, before);
  t.lift(5, fire + eng::Vec2(-400, 0));
  t.frames(1);
  EXPECT_FALSE(hub->fireHold);
  float yaw = look->rotationX;
  t.press(6, {1200, 1050});  // the top strip, outside the look area
  t.move(6, {1300, 1050});
  EXPECT_EQ(look->rotationX, yaw) << "a finger that did not press FIRE does not look";
}

TEST_F(OneThumb, AutoFireIsOffUnlessChosenAndThenFiresOnlyOnAZombie) {
  start();
  zombieOnTheCrosshair();
  t.frames(2);
  EXPECT_FALSE(hub->fireHold) << "off by default";
  start({{"aimHelp", PlayerSettings::kAutoFire}});
  t.frames(2);
  EXPECT_FALSE(hub->fireHold) << "nothing on the crosshair";
  zombieOnTheCrosshair();
  t.frames(1);
  EXPECT_TRUE(hub->fireHold);
  EXPECT_LT(pistol->ammo, pistol->magazineSize);
}

TEST_F(OneThumb, AimAssistSlowsADragWhileTheCrosshairIsOnAZombie) {
  eng::Vec2 middle{1200, 540};
  start();
  zombieOnTheCrosshair();
  t.press(5, middle);
  EXPECT_NEAR(dragYaw(middle, 1), look->degreesPerPixel(), 1e-5) << "off by default";
  t.lift(5, middle);
  start({{"aimHelp", PlayerSettings::kAimAssist}});
  t.press(5, middle);
  EXPECT_NEAR(dragYaw(middle, 1), look->degreesPerPixel(), 1e-5) << "nothing on the crosshair";
  zombieOnTheCrosshair();
  EXPECT_NEAR(dragYaw(middle, 2), look->degreesPerPixel() * look->aimAssistTurn, 1e-5)
      << "a pixel more, on a zombie";
}

}  // namespace
