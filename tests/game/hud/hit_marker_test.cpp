// The mark that shows a shot struck a zombie, on a small scene built in code: a player, a
// gun and an enemy in front of it.
#include <gtest/gtest.h>

#include "game/hud/HitMarker.h"
#include "kit/enemy_damage.h"
#include "kit/hooks.h"
#include "kit/weapon.h"
#include "tests/kit/kit_fixture.h"

namespace {

class HitMarkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    k.rt().setScreen({800, 600});
    k.player();
    gun = k.scene().create("Gun")->add<kit::Weapon>();
    gun->spread = 0;
    gun->fireRate = 0.1f;
    marker = k.scene().create("Marker")->add<HitMarker>();
    marker->showTime = 0.2f;
    k.frames(1);
  }
  std::vector<eng::DrawItem> marks() { return k.drawn("hit_marker"); }
  void shoot() {
    gun->Fire();
    k.frames(1);
  }

  kit_testing::KitRuntime k;
  kit::Weapon* gun = nullptr;
  HitMarker* marker = nullptr;
};

TEST_F(HitMarkerTest, AShotThatStrikesAnEnemyShowsTheMarkInTheMiddleForAMoment) {
  k.enemy({0, 0, 10}).get<kit::EnemyAI>()->setEnabled(false);
  k.frames(1);
  shoot();
  ASSERT_EQ(marks().size(), 1u);
  // 800 x 600 holds the reference layout at 0.625: the 40-pixel mark is 25 pixels there.
  EXPECT_EQ(marks()[0].rect, (eng::Rect{387.5f, 287.5f, 25, 25}));
  k.seconds(0.25f);
  EXPECT_FALSE(marker->showing());
  EXPECT_TRUE(marks().empty());
}

TEST_F(HitMarkerTest, AShotIntoAWallOrIntoNothingShowsNoMark) {
  k.wall({0, 1, 6}, {4, 3, 0.5f});
  k.enemy({0, 0, 10}).get<kit::EnemyAI>()->setEnabled(false);
  k.frames(1);
  shoot();
  EXPECT_FALSE(marker->showing()) << "the wall took the shot";
  EXPECT_EQ(gun->enemyHits(), 0);
}

}  // namespace
