// The game's versions of the kit's enemy damage, enemy death and weapon hit: points once per
// kill, the kill counters, the log line, and what happens when the enemy leaves no body, a body
// that stays, or no counter text.
#include <gtest/gtest.h>

#include "engine/store/progress_store.h"
#include "game/world/KillEnemey.h"
#include "game/world/KillHooks.h"
#include "kit/enemy_damage.h"
#include "kit/hooks.h"
#include "tests/support/test_runtime.h"

namespace {

// Shots go through the runtime's weaponHit hook at enemies made from a template, and the tests
// compare the points key, two separate kill counts, the log and the label texts.
// KillEnemey::KillEnmey rises when a weapon hit kills, whereas KillHooks::KillEnemy rises when the
// dead enemy leaves a body that is due for removal. Points are paid once per kill, also when the
// damage comes from ApplyDamage. A killed enemy is only marked for removal at first and leaves the
// scene as frames run.
std::string worldData() {
  return testing_support::gameData() + "/tests/game/world/data";
}

class KillHooksTest : public ::testing::Test {
 protected:
  KillHooksTest() : k(worldData()) { k.rt().loadNow("yard"); }

  // Makes an enemy whose replacement and counter text are set by hand; an empty name means it
  // leaves no body. The reference is good only until the enemy is removed, so tests that run a
  // frame after a kill make a new one.
  kit::EnemyDamage& enemy(const std::string& replacement = "body") {
    eng::SceneObject& o = *k.rt().scene().instantiate("enemy", {0, 0, 5}, {1, 0, 0, 0});
    auto* record = o.get<kit::EnemyDamage>();
    record->deadReplacement = {replacement};
    record->EnemyCount = k.rt().scene().find("EnemyCount")->get<eng::UiText>();
    return *record;
  }

  // Uses the hook rather than takeHit(), because points and counts are what the hooks add. The
  // template survives two shots of 10 and dies from one of 25.
  void shoot(kit::EnemyDamage& target, float damage) {
    kit::Shot shot;
    shot.damage = damage;
    shot.from = {0, 1.6f, 0};
    kit::hooks(k.rt()).weaponHit(shot, target.object());
  }

  int points() { return k.store->getInt("points"); }
  std::string label() { return k.rt().scene().find("KillLabel")->get<eng::UiText>()->text; }

  testing_support::TestRuntime k;
};

TEST_F(KillHooksTest, PaysTenPointsAndCountsOneKillOnTheBlowThatKills) {
  kit::EnemyDamage& target = enemy();
  shoot(target, 10);
  shoot(target, 10);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(KillEnemey::KillEnmey(k.rt()), 0);
  shoot(target, 10);
  EXPECT_EQ(points(), 10);
  EXPECT_EQ(KillEnemey::KillEnmey(k.rt()), 1);
  EXPECT_TRUE(target.object().removalPending());
}

TEST_F(KillHooksTest, AHitOnAnEnemyAlreadyDeadCountsNothing) {
  kit::EnemyDamage& target = enemy();
  shoot(target, 30);
  shoot(target, 10);  // another pellet of the same blast, in the same frame
  EXPECT_EQ(points(), 10);
  EXPECT_EQ(KillEnemey::KillEnmey(k.rt()), 1);
}

TEST_F(KillHooksTest, AnEnemyWithoutADeadReplacementStaysAndIsCountedOnce) {
  kit::EnemyDamage& target = enemy("");
  shoot(target, 30);
  k.frames(2);
  ASSERT_TRUE(eng::ObjectRef(&target.object())) << "it is never removed";
  EXPECT_FLOAT_EQ(target.hitPoints, 0);
  // The enemy is still in the scene with 0 hit points, so it can be hit again, yet neither points
  // nor the count may move.
  shoot(target, 10);
  shoot(target, 10);
  EXPECT_EQ(KillEnemey::KillEnmey(k.rt()), 1);
  EXPECT_EQ(KillHooks::KillEnemy(k.rt()), 0);
  EXPECT_EQ(points(), 10);
  EXPECT_EQ(k.logCount("enemy kill count1"), 0);
}

TEST_F(KillHooksTest, ABodyThatWillBeRemovedCountsTheKillShowsItAndLogsIt) {
  for (int i = 1; i <= 3; ++i) {
    kit::EnemyDamage& target = enemy();
    shoot(target, 25);
    k.frames(1);
  }
  EXPECT_EQ(KillHooks::KillEnemy(k.rt()), 3);
  EXPECT_EQ(k.rt().scene().find("EnemyCount")->get<eng::UiText>()->text, "3");
  // The line carries the running count, so the third kill's text appears exactly once.
  EXPECT_EQ(k.logCount("enemy kill count3"), 1);
  EXPECT_EQ(points(), 30);
}

TEST_F(KillHooksTest, ABodyThatStaysIsNotCountedButTheEnemyLeaves) {
  // Two ways to leave a body that stays: a replacement template of that sort, and removeBody
  // switched off. Both enemies go and both weapon kills count, but KillHooks::KillEnemy stays 0.
  kit::EnemyDamage& bare = enemy("bare_body");
  shoot(bare, 25);
  kit::EnemyDamage& kept = enemy();
  kept.removeBody = false;
  shoot(kept, 25);
  EXPECT_TRUE(bare.object().removalPending());
  EXPECT_TRUE(kept.object().removalPending());
  EXPECT_EQ(KillHooks::KillEnemy(k.rt()), 0);
  EXPECT_EQ(KillEnemey::KillEnmey(k.rt()), 2);
}

TEST_F(KillHooksTest, WithoutItsCounterTextTheKillIsStillCountedAndTheEnemyRemoved) {
  kit::EnemyDamage& target = enemy();
  target.EnemyCount = {};
  shoot(target, 25);
  EXPECT_EQ(KillHooks::KillEnemy(k.rt()), 1);
  EXPECT_EQ(k.logCount("enemy kill count1"), 1);
  EXPECT_TRUE(target.object().removalPending());
}

TEST_F(KillHooksTest, ApplyDamageByNamePaysButIsNotAWeaponHit) {
  kit::EnemyDamage& target = enemy();
  // The operation bypasses weaponHit, so the kill pays its 10 points while the weapon kill count
  // stays 0.
  target.object().callOperation("ApplyDamage", 25.0f);
  EXPECT_EQ(points(), 10);
  EXPECT_EQ(KillEnemey::KillEnmey(k.rt()), 0);
}

TEST_F(KillHooksTest, TheKillLabelCountsAcrossMissions) {
  k.frames(1);
  EXPECT_EQ(label(), "Kill :0");
  for (int i = 0; i < 3; ++i) shoot(enemy(), 25);
  k.rt().loadNow("street");
  for (int i = 0; i < 2; ++i) {
    // Made without enemy(), so the replacement and the counter text remain as the template has
    // them. Three kills in the first map and two here give 5, which shows that the count survives
    // the load.
    eng::SceneObject& o = *k.rt().scene().instantiate("enemy", {0, 0, 5}, {1, 0, 0, 0});
    shoot(*o.get<kit::EnemyDamage>(), 25);
  }
  k.frames(1);
  EXPECT_EQ(label(), "Kill :5");
}

}  // namespace
