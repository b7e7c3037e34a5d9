// Reloading a part-used magazine by hand on a map of the game, on a phone's shape: the R key
// (and whatever the input map binds to "Reload", a game controller's X among them) or a tap on
// the ammunition counter. A full magazine reloads nothing.
#include <gtest/gtest.h>

#include "engine/gui/widgets.h"
#include "game/controls/InputControl.h"
#include "kit/weapon.h"
#include "tests/game/controls/phone_map.h"

namespace {

class ReloadByHand : public ::testing::Test {
 protected:
  testing_support::TestRuntime t;
  kit::Weapon* pistol = nullptr;
  eng::Vec2 counter;  // the counter's middle, in touch coordinates

  void SetUp() override {
    controls_testing::startOnAPhone(t, "level2");
    pistol = t.rt().scene().find("View/MainCamera/Pistol")->get<kit::Weapon>();
    eng::Rect r =
        t.rt().scene().find("Canvas/Gameplay/WeaponHud/Ammo")->get<eng::UiText>()->screenRect();
    counter = {r.x + r.width / 2, 1080 - (r.y + r.height / 2)};
  }
  void shoot(int shots) {
    for (int i = 0; i < shots; ++i) {
      pistol->Fire();
      t.seconds(pistol->fireRate + 0.05f);
    }
  }
  void waitOutAReload() { t.seconds(pistol->reloadTime + 0.1f); }
};

TEST_F(ReloadByHand, TheReloadKeyFillsAPartUsedMagazine) {
  shoot(3);
  ASSERT_EQ(pistol->ammo, pistol->magazineSize - 3);
  t.rt().input().setKey("R", true);
  t.frames(1);
  t.rt().input().setKey("R", false);
  EXPECT_TRUE(pistol->reloading());
  waitOutAReload();
  EXPECT_EQ(pistol->ammo, pistol->magazineSize);
}

TEST_F(ReloadByHand, AGameControllersXReloadsAsItUses) {
  const eng::InputMap& map = t.rt().input().map();
  ASSERT_TRUE(map.pad.count("x"));
  EXPECT_EQ(map.pad.at("x"), (std::vector<std::string>{"Use", "Reload"}));
  shoot(2);
  t.rt().input().setButton("Reload", true);
  t.frames(1);
  EXPECT_TRUE(pistol->reloading());
}

TEST_F(ReloadByHand, ATapOnTheAmmunitionCounterReloads) {
  shoot(1);
  t.press(2, {1200, 540});
  EXPECT_FALSE(pistol->reloading()) << "only a touch on the counter reloads";
  t.press(3, counter);
  EXPECT_TRUE(pistol->reloading());
  t.lift(3, counter);
  waitOutAReload();
  EXPECT_EQ(pistol->ammo, pistol->magazineSize);
}

TEST_F(ReloadByHand, AFullMagazineIsNotReloaded) {
  t.press(3, counter);
  EXPECT_FALSE(pistol->reloading());
}

}  // namespace
