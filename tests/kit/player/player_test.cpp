// The kit's player: hit points, healing and damage, death, the time scale at its start and
// its bullet time, the zoomed flag and the use action.
#include <gtest/gtest.h>

#include "tests/kit/kit_fixture.h"
#include "tests/support/case_name.h"

namespace {

using kit_testing::KitRuntime;

// Runs the kit's player in a KitRuntime built anew for each test. A test sets hit points or input
// flags, calls the player directly or advances frames, and then reads back public state. Input
// flags take effect only once frames run, while healing and damage act within the call. Deaths are
// seen through the playerDied hook, and uses through a component that counts the messages reaching
// it.
struct HealCase {
  float before, amount, after;
};

class PlayerHealing : public ::testing::TestWithParam<HealCase> {};

// The maximum is 80 here, so 70 healed by 25 stops at 80 rather than 95. A player at 0.9 is below
// one and so already dead: healing must not bring it back. An amount of -30 must leave 50 as it
// is, not act as damage.
TEST_P(PlayerHealing, IsCappedAtTheMaximumAndDoesNothingBelowOne) {
  KitRuntime k;
  auto& player = *k.player().get<kit::Player>();
  player.hitPoints = GetParam().before;
  player.heal(GetParam().amount);
  EXPECT_FLOAT_EQ(player.hitPoints, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerHealing,
                         ::testing::Values(HealCase{50, 25, 75}, HealCase{70, 25, 80},
                                           HealCase{80, 25, 80}, HealCase{1, 5, 6},
                                           HealCase{0.9f, 25, 0.9f}, HealCase{0, 25, 0},
                                           HealCase{50, -30, 50}),
                         [](const auto& info) {
                           // The name is made of before and amount alone, and gtest needs names
                           // unique within a suite, so a new case must differ from the others in
                           // one of those two.
                           return testing_support::caseName(
                               testing_support::shortNumber(info.param.before) + " healed by " +
                               testing_support::shortNumber(info.param.amount));
                         });

// The hook captures this, so the watch must stay where it was built and no player may die after it
// is gone. Setting the hook replaces whatever handler was there.
struct DeathWatch {
  int deaths = 0;
  explicit DeathWatch(KitRuntime& k) {
    kit::hooks(k.rt()).playerDied = [this](kit::Player&) { ++deaths; };
  }
};

// 1.5 - 0.4 leaves 1.1, still alive; the next 0.4 leaves 0.7, which is below one and runs the
// handler. Death is therefore not the same as reaching zero.
TEST(PlayerDamage, RunsTheDeathHandlerOnceWhenABlowLeavesHitPointsBelowOne) {
  KitRuntime k;
  DeathWatch watch(k);
  auto& player = *k.player().get<kit::Player>();
  player.hitPoints = 1.5f;
  player.damage(0.4f);
  EXPECT_EQ(watch.deaths, 0);
  player.damage(0.4f);
  EXPECT_FLOAT_EQ(player.hitPoints, 0.7f);
  EXPECT_EQ(watch.deaths, 1);
  player.damage(10);
  EXPECT_FLOAT_EQ(player.hitPoints, 0.7f) << "a dead player takes no more damage";
  EXPECT_EQ(watch.deaths, 1);
}

// 30 falls to 20, then to 15 by the blow without a place. The blow of 20 takes more than is left,
// yet it lands and is counted; the one after it finds a dead player and must not overwrite the
// last place.
TEST(PlayerDamage, ABlowFromAPlaceIsCountedWithItsPlaceOnlyWhileItLands) {
  KitRuntime k;
  DeathWatch watch(k);
  auto& player = *k.player().get<kit::Player>();
  player.hitPoints = 30;
  player.damageFrom(10, {0, 0, -3});
  player.damage(5);
  EXPECT_EQ(player.blowsFromPlaces(), 1) << "a blow from nowhere is not counted";
  player.damageFrom(20, {4, 0, 0});
  EXPECT_FLOAT_EQ(player.hitPoints, 0);
  EXPECT_EQ(player.blowsFromPlaces(), 2);
  EXPECT_EQ(player.lastBlowFrom(), eng::Vec3(4, 0, 0));
  player.damageFrom(20, {9, 9, 9});
  EXPECT_EQ(player.blowsFromPlaces(), 2) << "a dead player takes no more blows";
  EXPECT_EQ(player.lastBlowFrom(), eng::Vec3(4, 0, 0));
  EXPECT_EQ(watch.deaths, 1);
}

TEST(PlayerDamage, NeverTakesHitPointsBelowZero) {
  KitRuntime k;
  DeathWatch watch(k);
  auto& player = *k.player().get<kit::Player>();
  player.ApplyDamage(500);
  EXPECT_FLOAT_EQ(player.hitPoints, 0);
  EXPECT_EQ(watch.deaths, 1);
}

// Tries all three ways in: the operation called by name, damage and damageFrom. Plain subtraction
// of a negative amount would raise the hit points above 30.
TEST(PlayerDamage, ANegativeBlowHealsNothingAndIsNotCounted) {
  KitRuntime k;
  DeathWatch watch(k);
  eng::SceneObject& object = k.player();
  auto& player = *object.get<kit::Player>();
  player.hitPoints = 30;
  object.callOperation("ApplyDamage", -1000000.0f);
  player.damage(-5);
  player.damageFrom(-5, {1, 0, 0});
  EXPECT_FLOAT_EQ(player.hitPoints, 30);
  EXPECT_EQ(player.blowsFromPlaces(), 0);
  EXPECT_EQ(watch.deaths, 0);
}

// The scale is set to 0 before the player exists, so the 1 read after its first frame can only
// come from the player's start.
TEST(PlayerStart, SetsTheTimeScaleToOne) {
  KitRuntime k;
  k.rt().time().setTimeScale(0);
  k.player();
  k.frames(1);
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 1);
}

TEST(PlayerBulletTime, TogglesOnlyWhileTheGameRuns) {
  KitRuntime k;
  k.player();
  k.frames(1);
  k.input->bulletTimePress = true;
  k.frames(1);
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0.5f);
  // The press flag is still set, so this frame counts as another press and toggles back from 0.5
  // to 1. It stays set through the paused frames below too, where it must do nothing.
  k.frames(1);
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 1);
  k.rt().time().setTimeScale(0);
  k.frames(3);
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0) << "a paused game stays paused";
}

// The flag is read in physics steps, not in each drawn frame, so several frames are run after each
// change before looking.
TEST(PlayerZoom, FollowsZoomHoldInThePhysicsSteps) {
  KitRuntime k;
  auto& player = *k.player().get<kit::Player>();
  k.input->zoomHold = true;
  k.frames(3);
  EXPECT_TRUE(player.zoomed);
  k.input->zoomHold = false;
  k.frames(3);
  EXPECT_FALSE(player.zoomed);
}

TEST(FindPlayer, FindsThePlayerOfTheSceneOrNothing) {
  KitRuntime k;
  EXPECT_EQ(kit::findPlayer(k.scene()), nullptr);
  eng::SceneObject& o = k.player();
  EXPECT_EQ(kit::findPlayer(k.scene()), o.get<kit::Player>());
}

// Removal takes effect at the end of the frame, so the first player is still the answer until a
// frame has run.
TEST(FindPlayer, KeepsToTheFirstPlayerUntilItLeavesThenFindsTheNext) {
  KitRuntime k;
  eng::SceneObject& first = k.player();
  eng::SceneObject& second = k.player({3, 0, 0});
  EXPECT_EQ(kit::findPlayer(k.scene()), first.get<kit::Player>());
  first.remove();
  EXPECT_EQ(kit::findPlayer(k.scene()), first.get<kit::Player>()) << "still there this frame";
  k.frames(1);
  EXPECT_EQ(kit::findPlayer(k.scene()), second.get<kit::Player>());
}

// Two runtimes live side by side, and the first is asked again after the empty answer for the
// other: an answer remembered for one scene must not be given for another.
TEST(FindPlayer, AnswersForTheSceneItIsAskedAbout) {
  KitRuntime one, other;
  eng::SceneObject& player = one.player();
  EXPECT_EQ(kit::findPlayer(one.scene()), player.get<kit::Player>());
  EXPECT_EQ(kit::findPlayer(other.scene()), nullptr);
  EXPECT_EQ(kit::findPlayer(one.scene()), player.get<kit::Player>());
}

// Counts the messages the use action sends.
class UseLog : public eng::Component {
 public:
  int picked = 0, activated = 0;
  void PickUpItem() { ++picked; }
  void ActivateObject() { ++activated; }
  // The use action reaches these methods by their registered names, so the strings must match what
  // it sends, or the counts stay at 0.
  static void describe(eng::Describe<UseLog>& d) {
    d.op("PickUpItem", &UseLog::PickUpItem).op("ActivateObject", &UseLog::ActivateObject);
  }
};

class PlayerUse : public ::testing::Test {
 protected:
  void SetUp() override {
    k.rt().types().add<UseLog>("UseLog");
    k.player();
    k.frames(2);
  }

  // A pack in front of the player's eyes, `distance` metres away, whose collider sits on a
  // child of the object that listens.
  UseLog& pack(float distance, const std::string& tag = "Usable") {
    eng::SceneObject& holder = *k.scene().create("Holder");
    auto* log = holder.add<UseLog>();
    eng::SceneObject& box = *k.scene().create("Box", &holder);
    // Kept inactive while it is put together, so that the collider comes into play with its size,
    // layer and place already set.
    box.setActive(false);
    box.setTag(tag);
    box.local().position = {0, kit::Player::kEyeHeight, distance};
    auto* collider = box.add<eng::BoxCollider>();
    collider->size = {0.5f, 0.5f, 0.5f};
    collider->layer = kit::layer::Item;
    box.setActive(true);
    return *log;
  }

  // Holds the control for six frames, to show that holding does not repeat, then lets go for three
  // so that the next call counts as a new press.
  void press() {
    k.input->useHold = true;
    k.frames(6);
    k.input->useHold = false;
    k.frames(3);
  }

  KitRuntime k;
};

// The collider and the tag are on the box but the log is on its parent, so a count of 1 shows that
// the message climbed from the struck object.
TEST_F(PlayerUse, SendsPickUpItemAndActivateObjectUpToTheParentsOncePerPress) {
  UseLog& log = pack(1.5f);
  press();
  EXPECT_EQ(log.picked, 1) << "holding the control does not repeat the use";
  EXPECT_EQ(log.activated, 1);
  press();
  EXPECT_EQ(log.picked, 2);
}

// The far pack fails by distance alone, as it carries the right tag; the second is within reach
// and fails by its tag alone.
TEST_F(PlayerUse, IgnoresWhatIsOutOfReachOrNotTaggedUsable) {
  UseLog& far = pack(4);
  press();
  EXPECT_EQ(far.picked, 0);
  UseLog& untagged = pack(1.5f, "Untagged");
  press();
  EXPECT_EQ(untagged.picked, 0);
}

}  // namespace
