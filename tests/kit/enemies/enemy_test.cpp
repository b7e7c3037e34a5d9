// Enemies with the kit's own damage and death: the blow, the body left behind and its removal,
// what stays when something is missing, the ApplyDamage operation; and the enemy's behaviour:
// noticing, chasing and striking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/call_recording.h"
#include "engine/render/animator.h"
#include "engine/scene/load_context.h"
#include "kit/body_removal.h"
#include "kit/collision.h"
#include "kit/dead_body.h"
#include "tests/kit/kit_fixture.h"

namespace {

using kit_testing::KitRuntime;

// Checks how an enemy takes blows, dies and leaves a body, and how it notices, chases and bites
// the player. The damage tests switch the enemy's behaviour off and call its damage record
// directly, so what changes comes from the blow alone. The behaviour tests leave it running, place
// enemies, walls and a player at the origin, let time pass and then read positions, clips and hit
// points. In many of them alerted is set by hand, so that the chase does not depend on sight.
kit::Attack blow(float amount) {
  return {amount, {0, 0, 1}, {0, 0, -5}};
}

class EnemyDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    enemy = &k.enemy({0, 0, 5});
    record = enemy->get<kit::EnemyDamage>();
    ai = enemy->get<kit::EnemyAI>();
    ai->setEnabled(false);
    k.frames(1);
  }

  // Objects already marked for removal are left out, though they may still be in the scene's list.
  int count(const std::string& name) {
    int n = 0;
    for (eng::SceneObject* o : k.scene().ordered()) n += o->name() == name && !o->removalPending();
    return n;
  }

  // The pointers below lead into an enemy owned by this runtime's scene. Once a frame has removed
  // the enemy they must not be used, so the tests read the record before running that frame.
  KitRuntime k;
  eng::SceneObject* enemy = nullptr;
  kit::EnemyDamage* record = nullptr;
  kit::EnemyAI* ai = nullptr;
};

TEST_F(EnemyDamageTest, ABlowRecordsItselfAndWidensTheAttackRangeThreefold) {
  float range = ai->attackRange;
  EXPECT_FALSE(record->takeHit({30, {1, 0, 0}, {-4, 0, 5}}));
  EXPECT_FLOAT_EQ(record->hitPoints, 70);
  EXPECT_EQ(record->attackDirection, eng::Vec3(1, 0, 0));
  EXPECT_EQ(record->attackerPosition, eng::Vec3(-4, 0, 5));
  EXPECT_FLOAT_EQ(ai->attackRange, range * 3);
  record->takeHit(blow(30));
  EXPECT_FLOAT_EQ(ai->attackRange, range * 9) << "each blow widens it again";
}

TEST_F(EnemyDamageTest, OnlyTheKillingBlowReportsAKillAndHitPointsStopAtZero) {
  // Three blows of 10 take 25 to 15, then 5, then 0 where plain subtraction would give -5. Only
  // the third returns true.
  record->hitPoints = 25;
  EXPECT_FALSE(record->takeHit(blow(10)));
  EXPECT_FALSE(record->takeHit(blow(10)));
  EXPECT_TRUE(record->takeHit(blow(10)));
  EXPECT_FLOAT_EQ(record->hitPoints, 0);
  float range = ai->attackRange;
  // This blow comes from (9, 9, 9) while the earlier ones came from (0, 0, -5), so the stored
  // position shows whether it was recorded.
  EXPECT_FALSE(record->takeHit({10, {1, 0, 0}, {9, 9, 9}})) << "a dead enemy takes nothing";
  EXPECT_FLOAT_EQ(ai->attackRange, range);
  EXPECT_EQ(record->attackerPosition, eng::Vec3(0, 0, -5));
}

TEST_F(EnemyDamageTest, DyingLeavesABodyThatFallsAwayAndIsRemovedAfterItsStay) {
  record->bodyStayTime = 2;
  record->dieSound = "groan";
  // 200 is more than the enemy's 100 hit points. Nothing here calls Die: the hook carries the
  // killing blow through to the death.
  kit::hooks(k.rt()).damageEnemy(*record, {200, {1, 0, 0}, {-5, 0, 5}});
  // The enemy is only marked at this point and leaves the scene during the next frame, while the
  // body already stands in its place.
  EXPECT_TRUE(enemy->removalPending());
  EXPECT_NE(std::find(k.audio.events().begin(), k.audio.events().end(), "play groan"),
            k.audio.events().end());
  ASSERT_TRUE(record->bodyRemoval);
  kit::BodyRemoval& removal = *record->bodyRemoval;
  EXPECT_TRUE(removal.enabled());
  EXPECT_FLOAT_EQ(removal.stayTime, 2);
  eng::SceneObject& body = removal.object();
  EXPECT_EQ(body.worldPosition(), eng::Vec3(0, 0, 5));
  EXPECT_EQ(body.get<kit::DeadBody>()->fallDirection, eng::Vec3(1, 0, 0));
  k.frames(1);
  EXPECT_EQ(count("Enemy"), 0);
  // The blow travels along +x, so a body facing it looks along -x, the opposite of fallDirection.
  EXPECT_NEAR(glm::dot(body.forward(), eng::Vec3(-1, 0, 0)), 1, 1e-4) << "it faces the blow";
  EXPECT_EQ(body.get<eng::Animator>()->currentClip(), "fall");
  // With a stay of 2 s the body is already sinking at about 2.5 s and has gone by about 4 s. The
  // reference to it must not be used after that.
  k.seconds(2.5f);
  EXPECT_EQ(count("Body"), 1) << "sinking, not gone yet";
  EXPECT_LT(body.worldPosition().y, 0);
  EXPECT_FLOAT_EQ(body.worldPosition().z, 5) << "it sinks where it lies";
  k.seconds(1.5f);
  EXPECT_EQ(count("Body"), 0);
}

TEST_F(EnemyDamageTest, WithoutRemoveBodyTheBodyStays) {
  record->removeBody = false;
  record->bodyStayTime = 1;
  record->Die();
  ASSERT_TRUE(record->bodyRemoval);
  // The removal component is still found on the body but is disabled, so the stay time of 1 s
  // passes without effect.
  EXPECT_FALSE(record->bodyRemoval->enabled());
  k.seconds(5);
  EXPECT_EQ(count("Body"), 1);
  EXPECT_EQ(count("Enemy"), 0);
}

TEST_F(EnemyDamageTest, WithoutADeadReplacementTheEnemyStaysWhereItDied) {
  // An empty reference means that there is no body to put in the enemy's place, so Die leaves the
  // enemy itself in the scene.
  record->deadReplacement = {};
  record->takeHit(blow(100));
  record->Die();
  k.frames(2);
  EXPECT_EQ(count("Enemy"), 1);
  EXPECT_EQ(count("Body"), 0);
}

TEST_F(EnemyDamageTest, AReplacementWithoutBodyRemovalStaysAndTheEnemyLeaves) {
  record->deadReplacement = {"body_that_stays"};
  record->Die();
  // The record points to a removal component only if the spawned body has one. Code that uses it
  // has to test for null.
  EXPECT_FALSE(record->bodyRemoval);
  k.frames(1);
  EXPECT_EQ(count("Enemy"), 0);
  k.seconds(20);
  EXPECT_EQ(count("Body"), 1);
}

TEST_F(EnemyDamageTest, ABodyThatCannotBeBuiltIsToldAndTheEnemyStillLeaves) {
  // A template name that cannot be spawned must not stop the frame or keep the enemy alive. The
  // failure goes to the log with the object, field and template named, and has to be the last line
  // there.
  record->deadReplacement = {"no_such_body"};
  record->Die();
  EXPECT_NO_THROW(k.frames(1));
  EXPECT_EQ(count("Enemy"), 0);
  EXPECT_EQ(count("Body"), 0);
  ASSERT_FALSE(k.log.lines().empty());
  EXPECT_NE(k.log.lines().back().find(
                "Enemy: EnemyDamage.deadReplacement: cannot spawn the template 'no_such_body'"),
            std::string::npos)
      << k.log.lines().back();
}

TEST_F(EnemyDamageTest, NoParentRemovesTheObjectAboveTheRecord) {
  eng::SceneObject& rig = *k.scene().create("Rig");
  enemy->setParent(&rig);
  record->noParent = true;
  record->Die();
  EXPECT_TRUE(rig.removalPending());
}

TEST_F(EnemyDamageTest, ApplyDamageStrikesFromThePlayersPosition) {
  k.player({3, 0, 5});
  // The operation is given an amount only, so the rest of the blow is worked out from the player.
  // From (3, 0, 5) to the enemy at (0, 0, 5) is (-3, 0, 0), which becomes the unit direction (-1,
  // 0, 0).
  enemy->callOperation("ApplyDamage", 40.0f);
  EXPECT_FLOAT_EQ(record->hitPoints, 60);
  EXPECT_EQ(record->attackerPosition, eng::Vec3(3, 0, 5));
  EXPECT_NEAR(glm::length(record->attackDirection - eng::Vec3(-1, 0, 0)), 0, 1e-5);
}

TEST_F(EnemyDamageTest, ANegativeApplyDamageChangesNothing) {
  // With a player at (3, 0, 5), a recorded blow would have stored that position, so the zero
  // vector expected below really shows that none was.
  k.player({3, 0, 5});
  float range = ai->attackRange;
  enemy->callOperation("ApplyDamage", -40.0f);
  EXPECT_FLOAT_EQ(record->hitPoints, 100);
  EXPECT_FLOAT_EQ(ai->attackRange, range);
  EXPECT_EQ(record->attackerPosition, eng::Vec3(0, 0, 0)) << "no blow was recorded";
}

class EnemyBehaviour : public ::testing::Test {
 protected:
  void SetUp() override { player = &k.player(); }

  // A yaw of 180 looks along -z, so an enemy placed on the +z side faces the player at the origin,
  // and a yaw of 0 turns its back. The sight range is always overwritten, since the template's own
  // sees nothing.
  kit::EnemyAI& enemyAt(eng::Vec3 foot, float yaw = 180, float sight = 20) {
    auto& ai = *k.enemy(foot, yaw).get<kit::EnemyAI>();
    ai.sightRange = sight;
    return ai;
  }
  // The fixture's player starts with 80, the figure the tests compare with to tell whether it was
  // bitten.
  float playerHitPoints() { return player->get<kit::Player>()->hitPoints; }

  KitRuntime k;
  eng::SceneObject* player = nullptr;
};

TEST_F(EnemyBehaviour, NoticesAPlayerInSightOnly) {
  kit::EnemyAI& near = enemyAt({0, 0, 10});
  kit::EnemyAI& far = enemyAt({2, 0, 30});
  kit::EnemyAI& facingAway = enemyAt({-3, 0, 10}, 0);
  kit::EnemyAI& walledOff = enemyAt({6, 0, 10});
  // The sight line from (6, 0, 10) to the origin passes x = 3.6 at z = 6, the middle of this wall.
  // The lines of the other three enemies miss it, so each of those depends on its distance or
  // facing alone.
  k.wall({3.6f, 1.5f, 6}, {3, 3, 0.5f});
  k.frames(3);
  EXPECT_TRUE(near.alerted);
  EXPECT_FALSE(far.alerted);
  EXPECT_FALSE(facingAway.alerted);
  EXPECT_FALSE(walledOff.alerted);
}

TEST_F(EnemyBehaviour, NoticesWhenItIsHurt) {
  // Facing away with no sight range, it can be alerted by the blow only.
  kit::EnemyAI& ai = enemyAt({0, 0, 10}, 0, 0);
  k.frames(3);
  EXPECT_FALSE(ai.alerted);
  ai.object().get<kit::EnemyDamage>()->takeHit(blow(1));
  k.frames(3);
  EXPECT_TRUE(ai.alerted);
}

// A player somewhere that is not a place (a NaN that got into the player's step) is not chased:
// the crowd refuses the way, and the zombie waits where it stood.
TEST_F(EnemyBehaviour, WaitsForAPlayerWhosePlaceIsNotFinite) {
  kit::EnemyAI& ai = enemyAt({0, 0, 8});
  // Without this, an enemy that had simply not noticed the player would pass the test as well.
  ai.alerted = true;
  k.frames(2);
  eng::Vec3 stood = ai.object().worldPosition();
  player->local().position = {NAN, 0, NAN};
  k.seconds(1);
  EXPECT_EQ(ai.object().worldPosition(), stood);
}

// A speed that only a slip in the data gives is refused on the object and field that carry it.
TEST(EnemySettings, AChaseSpeedPastTheFastestIsRefusedNamingTheObject) {
  KitRuntime k;
  const eng::TypeInfo& type = k.rt().types().of<kit::EnemyAI>();
  std::unique_ptr<eng::Component> ai = type.create();
  eng::LoadContext ctx(nullptr, "templates/zombie.json");
  // Sets the place that the error message quotes. The file name comes from the context's
  // constructor.
  ctx.at("Zombie", "EnemyAI", "chaseSpeed");
  const std::pair<double, const char*> refused[] = {{1e6, "1000000"}, {-1, "-1"}};
  for (auto [speed, shown] : refused) {
    try {
      type.field("chaseSpeed")->read(*ai, eng::Json(speed), ctx);
      // Reached only if the read returned, that is, if it accepted a speed it has to refuse.
      ADD_FAILURE() << "took " << speed;
    } catch (const eng::SceneError& e) {
      EXPECT_EQ(std::string(e.what()),
                "templates/zombie.json: object 'Zombie': component 'EnemyAI': field 'chaseSpeed': "
                "expected a number from 0 to 25, not " +
                    std::string(shown));
    }
  }
  // The limit itself is still accepted, and is stored unchanged.
  type.field("chaseSpeed")->read(*ai, eng::Json(kit::EnemyAI::kFastestChase), ctx);
  EXPECT_EQ(static_cast<kit::EnemyAI&>(*ai).chaseSpeed, kit::EnemyAI::kFastestChase);
}

TEST_F(EnemyBehaviour, ChasesToItsStopDistanceAndStrikesOncePerInterval) {
  kit::EnemyAI& ai = enemyAt({0, 0, 8});
  ai.chaseSpeed = 4;
  ai.attackRange = 1.6f;
  ai.stopDistance = 1.1f;
  ai.attackInterval = 1;
  ai.attackDamage = 10;
  // From 8 m at 4 m/s it comes within 1.6 m after 1.6 s and to its stop distance of 1.1 m after
  // about 1.7 s, so by 2.2 s it has arrived and bitten once.
  k.seconds(2.2f);
  float arrived = ai.object().worldPosition().z;
  EXPECT_LT(arrived, 1.6f);
  EXPECT_GE(arrived, 1.05f);
  EXPECT_LT(playerHitPoints(), 80);
  float first = playerHitPoints();
  // Just over one attack interval, long enough for one more bite but not for two.
  k.seconds(1.02f);
  EXPECT_FLOAT_EQ(playerHitPoints(), first - 10);
  const kit::Player& bitten = *player->get<kit::Player>();
  EXPECT_EQ(bitten.blowsFromPlaces(), 2) << "each bite comes from where the biter stands";
  EXPECT_EQ(bitten.lastBlowFrom(), ai.object().worldPosition());
}

TEST_F(EnemyBehaviour, AWidenedAttackRangeStillNeedsTheReachToStrike) {
  // The widened range is 14.4 m and covers the 6 m between them, so only the reach of 1.6 m can
  // hold the bite back.
  kit::EnemyAI& ai = enemyAt({0, 0, 6});
  ai.chaseSpeed = 0;          // it stands where it is, 6 m off
  ai.attackRange = 1.6f * 9;  // two blows taken
  ai.reach = 1.6f;
  auto* animator = ai.object().add<eng::Animator>();
  k.seconds(2);
  EXPECT_TRUE(ai.alerted);
  EXPECT_FLOAT_EQ(playerHitPoints(), 80) << "no bite from 6 m";
  EXPECT_EQ(animator->currentClip(), "walk");

  // 4.4 m remain to the edge of its reach, which takes 1.1 s of the 2 s below.
  ai.chaseSpeed = 4;
  k.seconds(2);
  EXPECT_LT(playerHitPoints(), 80) << "within reach it bites";
  EXPECT_EQ(animator->currentClip(), "attack");
}

struct Between {
  const char* name;
  float height;  // of the pen round the player; 0 for none
  bool bites;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Between. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const Between& between, std::ostream* out) {
  *out << between.name;
}

class StrikeLine : public EnemyBehaviour, public ::testing::WithParamInterface<Between> {
 protected:
  // Thin walls all round the player, 0.7 m out: no way in, whatever reaches over them.
  std::vector<eng::SceneObject*> pen(float height) {
    // Each wall is raised by half its height to stand on the ground. The 1.5 m lengths reach 0.75
    // m to either side, past the neighbouring walls at 0.7 m, so the corners are closed.
    std::vector<eng::SceneObject*> walls;
    for (eng::Vec3 side : {eng::Vec3(0, 0, 0.7f), eng::Vec3(0, 0, -0.7f)})
      walls.push_back(&k.wall(side + eng::Vec3(0, height / 2, 0), {1.5f, height, 0.1f}));
    for (eng::Vec3 side : {eng::Vec3(0.7f, 0, 0), eng::Vec3(-0.7f, 0, 0)})
      walls.push_back(&k.wall(side + eng::Vec3(0, height / 2, 0), {0.1f, height, 1.5f}));
    return walls;
  }
};

// The zombie stands within its reach of the player, on the far side of whatever is between.
TEST_P(StrikeLine, StrikesOnlyWithAClearLineToThePlayer) {
  const Between& between = GetParam();
  std::vector<eng::SceneObject*> walls =
      between.height > 0 ? pen(between.height) : std::vector<eng::SceneObject*>{};
  // At 1.3 m it is already inside the 1.6 m reach, so distance cannot be why it does not bite.
  kit::EnemyAI& ai = enemyAt({0, 0, 1.3f});
  ai.chaseSpeed = 3;
  ai.attackRange = ai.reach = 1.6f;
  ai.alerted = true;
  auto* animator = ai.object().add<eng::Animator>();
  k.seconds(3);
  EXPECT_LT(ai.object().worldPosition().z, 1.35f) << "within reach";
  float hitPoints = playerHitPoints();
  EXPECT_EQ(hitPoints < 80, between.bites);
  EXPECT_EQ(animator->currentClip(), between.bites ? "attack" : "idle") << "no way in: it waits";
  // Only the blocked case goes on, to show that the zombie tries again once nothing is in the way.
  if (between.bites) return;
  for (eng::SceneObject* wall : walls) wall->setActive(false);
  k.seconds(0.3f);
  EXPECT_LT(playerHitPoints(), hitPoints) << "the way clear, it bites soon";
}

// The player's capsule is 1.8 m high: a 3 m wall hides all of it, while 0.8 m leaves the upper
// part open.
INSTANTIATE_TEST_SUITE_P(WhatStandsBetween, StrikeLine,
                         ::testing::Values(Between{"Nothing", 0, true},
                                           Between{"AThinWall", 3, false},
                                           Between{"ACrateItReachesOver", 0.8f, true}),
                         [](const ::testing::TestParamInfo<Between>& info) {
                           return std::string(info.param.name);
                         });

// A wall straight across its way: it walks round the end, never into the wall, and bites.
TEST_F(EnemyBehaviour, AWallBetweenItWalksRoundAndReachesThePlayer) {
  // The wall runs from x = -3 to 3, so a start at 0.3 makes the +x end the shorter way. The check
  // on fabs accepts either end.
  kit::EnemyAI& ai = enemyAt({0.3f, 0, 12});
  ai.chaseSpeed = 3;
  ai.attackRange = ai.reach = 1.6f;
  ai.alerted = true;  // it heard the shots: the wall hides the player
  k.wall({0, 1.5f, 6}, {6, 3, 0.5f});
  k.seconds(1.5f);
  EXPECT_GT(std::fabs(ai.object().worldPosition().x), 2) << "bound for an end of the wall";
  // In 6.5 s at 3 m/s it can cover 19.5 m, well over the length of the detour.
  k.seconds(5);
  EXPECT_LT(ai.object().worldPosition().z, 5.5f) << "round the wall";
  EXPECT_LT(playerHitPoints(), 80);
}

// Fenced in with no gap, it stands still instead of pressing against the fence.
TEST_F(EnemyBehaviour, WithNoWayToThePlayerItWaits) {
  kit::EnemyAI& ai = enemyAt({0, 0, 8});
  ai.chaseSpeed = 3;
  ai.alerted = true;
  auto* animator = ai.object().add<eng::Animator>();
  // These four walls form a closed square around the zombie, from x = -2 to 2 and z = 6 to 10,
  // with the player outside.
  k.wall({0, 1.5f, 6}, {4, 3, 0.2f});
  k.wall({0, 1.5f, 10}, {4, 3, 0.2f});
  k.wall({-2, 1.5f, 8}, {0.2f, 3, 4});
  k.wall({2, 1.5f, 8}, {0.2f, 3, 4});
  k.seconds(2);
  EXPECT_NEAR(glm::distance(ai.object().worldPosition(), eng::Vec3(0, 0, 8)), 0, 1e-3);
  EXPECT_EQ(animator->currentClip(), "idle");
  EXPECT_FLOAT_EQ(playerHitPoints(), 80);
}

// Queued one behind another, they spread round the player instead of pushing in a line, and
// never stand inside one another.
TEST_F(EnemyBehaviour, ACrowdSpreadsRoundThePlayer) {
  std::vector<kit::EnemyAI*> crowd;
  for (int i = 0; i < 6; ++i) {
    // They start in a line from z = 5 to z = 9, 0.8 m apart, all on the same side of the player.
    crowd.push_back(&enemyAt({0, 0, 5 + i * 0.8f}));
    crowd.back()->chaseSpeed = 3;
    crowd.back()->alerted = true;
  }
  k.seconds(6);
  int close = 0;
  for (size_t i = 0; i < crowd.size(); ++i) {
    eng::Vec3 at = crowd[i]->object().worldPosition();
    close += glm::length(eng::Vec3(at.x, 0, at.z)) < 2.2f;
    // Stopping at i compares each pair once and never an enemy with itself.
    for (size_t j = 0; j < i; ++j)
      EXPECT_GT(glm::distance(at, crowd[j]->object().worldPosition()), 0.69f);
  }
  EXPECT_GE(close, 4) << "most of them round the player, not in a queue";
}

// Told to come all the way in, a ring of them pressing on the player from every side stays out
// of its capsule: the crowd's push goes through their steps, which the player's body stops.
TEST_F(EnemyBehaviour, ACrowdPressingInNeverEntersThePlayersCapsule) {
  std::vector<kit::EnemyAI*> crowd;
  for (int i = 0; i < 4; ++i) {
    float angle = glm::radians(90.0f * float(i));
    // The angles 0, 90, 180 and 270 degrees put one on each side, 3 m away. All of them look along
    // -z, so they are alerted by hand instead of by sight.
    crowd.push_back(&enemyAt({3 * std::sin(angle), 0, 3 * std::cos(angle)}));
    crowd.back()->chaseSpeed = 3;
    // With no stop distance, only the bodies themselves can keep them off the player.
    crowd.back()->stopDistance = 0;
    crowd.back()->alerted = true;
  }
  constexpr float kPlayerRadius = 0.4f;  // the fixture's player capsule
  float nearest = 100;
  for (int frame = 0; frame < 60; ++frame) {
    k.seconds(0.1f);
    for (const kit::EnemyAI* ai : crowd) {
      eng::Vec3 to = ai->object().worldPosition() - player->worldPosition();
      // Taking off the zombie's radius leaves the distance from the player's axis to the zombie's
      // side. The smallest value over all samples is kept, so an overlap that is later pushed
      // apart still counts.
      nearest = std::min(nearest, std::hypot(to.x, to.z) - ai->radius);
    }
  }
  EXPECT_GE(nearest, kPlayerRadius - 0.01f);
  EXPECT_LT(nearest, kPlayerRadius + 0.3f) << "they did come up to the player";
}

// Counts the capsule sweeps one body makes on `world` while the counter lives.
struct SweepCounter : eng::PhysicsCallSink {
  SweepCounter(eng::PhysicsWorldDriver& world, eng::BodyId body) : world(world), body(body) {
    // The world now calls this object through a plain pointer, so the counter has to be destroyed
    // before the world. As a local in the test body it goes before the fixture's runtime.
    world.reportCallsTo(this);
  }
  ~SweepCounter() override { world.reportCallsTo(nullptr); }
  void worldMade(const eng::PhysicsWorld&) override {}
  void called(const eng::PhysicsWorld&, const eng::PhysicsCall& call) override {
    const auto* sweep = std::get_if<eng::call::SweepCapsule>(&call);
    // get_if gives null for other kinds of call. A body's own sweeps are told by the body they
    // ignore, which is itself.
    sweeps += sweep && sweep->ignore == body;
  }
  eng::PhysicsWorldDriver& world;
  eng::BodyId body;
  int sweeps = 0;
};

// Alone on bare ground, far from the player, its steps ask the collision world nothing; coming
// up to a crate on its way, it sweeps the world again and stops against it.
TEST_F(EnemyBehaviour, OnBareGroundItsStepsQueryNothing) {
  kit::EnemyAI& ai = enemyAt({0, 0, 20});
  ai.chaseSpeed = 3;
  ai.alerted = true;
  k.seconds(0.2f);
  // Created after the first 0.2 s, so queries made while the enemy starts off are not counted.
  SweepCounter counter(k.rt().physics(), kit::bodyOf(ai.object()));
  float from = ai.object().worldPosition().z;
  k.seconds(1);
  EXPECT_EQ(counter.sweeps, 0);
  EXPECT_NEAR(from - ai.object().worldPosition().z, 3, 0.1) << "at its full speed";
  EXPECT_NEAR(ai.object().worldPosition().y, 0, 0.03) << "on the ground";

  k.wall({0, 0.15f, 14}, {0.3f, 0.3f, 0.3f});  // below a step: the way leads over it
  // At 3 m/s it is near z = 16.4 here and would be near 10.4 afterwards, so being held up at the
  // crate at z = 14 would fail the check below.
  k.seconds(2);
  EXPECT_GT(counter.sweeps, 0);
  EXPECT_LT(ai.object().worldPosition().z, 13) << "over the crate";
}

TEST_F(EnemyBehaviour, LeavesADeadPlayerAlone) {
  kit::EnemyAI& ai = enemyAt({0, 0, 5});
  // At 5 m, faced and within a sight range of 20 m, a living player would be noticed.
  player->get<kit::Player>()->hitPoints = 0;
  k.seconds(1);
  EXPECT_FALSE(ai.alerted);
  EXPECT_NEAR(ai.object().worldPosition().z, 5, 1e-3);
}

}  // namespace
