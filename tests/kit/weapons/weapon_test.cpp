// Weapons, the weapon manager and the sights: firing rate, pellets, walls, magazines, pause,
// the shown weapon, the view kick, the hit hook; selection by the contract's fields; the
// working look sensitivity.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "kit/sights.h"
#include "kit/weapon.h"
#include "kit/weapon_manager.h"
#include "tests/kit/kit_fixture.h"

namespace {

using kit_testing::KitRuntime;

// Checks weapons by their effect on an enemy ten metres straight ahead, then the weapon manager by
// which weapons are active, and last the sights by the sensitivity and field of view they set. In
// the weapon tests each strike takes 10 of the enemy's 100 hit points, so what is left tells how
// many pellets landed. Calling Fire shoots at once, while a held trigger, reloading, selection and
// zoom need frames to run. Several tests change the time scale to show what must stand still
// during a pause.
class WeaponTest : public ::testing::Test {
 protected:
  void SetUp() override {
    k.player();
    target = &k.enemy({0, 0, 10});
    // With its AI off the enemy stays where a test puts it, so a miss is down to the weapon and
    // not to the target walking away.
    target->get<kit::EnemyAI>()->setEnabled(false);
    gun = addWeapon("Gun");
    k.frames(2);
  }

  // No spread makes each shot go straight along the aim. Magazine size, range and the rest keep
  // their defaults; the tests count on 12 rounds to start with.
  kit::Weapon* addWeapon(const std::string& name) {
    eng::SceneObject& o = *k.scene().create(name);
    auto* w = o.add<kit::Weapon>();
    w->damage = 10;
    w->fireRate = 0.5f;
    w->spread = 0;
    return w;
  }

  float targetHitPoints() const { return target->get<kit::EnemyDamage>()->hitPoints; }

  // The release is only seen by the next frame that runs, so a test that goes on holding or
  // waiting must advance time itself.
  void holdFire(float seconds) {
    k.input->fireHold = true;
    k.seconds(seconds);
    k.input->fireHold = false;
  }

  KitRuntime k;
  eng::SceneObject* target = nullptr;
  kit::Weapon* gun = nullptr;
};

// In 1.2 s at one shot each 0.5 s, shots fall at about 0, 0.5 and 1 s: three hits bring 100 to 70,
// and 12 rounds to 9.
TEST_F(WeaponTest, AHeldTriggerFiresOncePerFireRate) {
  holdFire(1.2f);
  EXPECT_FLOAT_EQ(targetHitPoints(), 70);
  EXPECT_EQ(gun->ammo, 9);
}

TEST_F(WeaponTest, EveryPelletStrikes) {
  gun->pellets = 4;
  gun->Fire();
  EXPECT_FLOAT_EQ(targetHitPoints(), 60);
  EXPECT_EQ(gun->ammo, 11) << "a shot of several pellets uses one round";
}

// Ten pellets of 10 damage add up to exactly the enemy's 100, so a single miss would leave it
// above 0.
TEST_F(WeaponTest, SpreadPelletsStayWithinTheCone) {
  target->setWorldPosition({0, 0, 4});
  k.frames(3);
  gun->pellets = 10;
  gun->spread = 2;  // at 4 m, at most 0.14 m off the aim: every pellet still strikes the body
  gun->Fire();
  EXPECT_FLOAT_EQ(targetHitPoints(), 0);
}

TEST_F(WeaponTest, ItAimsAtAnEnemyOnlyWhenAStraightShotWouldStrikeIt) {
  EXPECT_TRUE(gun->aimsAtEnemy());
  gun->range = 5;
  EXPECT_FALSE(gun->aimsAtEnemy()) << "out of range";
  // The range is put back, and later the enemy too, so that each check fails for one reason only.
  gun->range = 150;
  target->setWorldPosition({3, 0, 10});
  k.frames(2);
  EXPECT_FALSE(gun->aimsAtEnemy()) << "beside the aim";
  target->setWorldPosition({0, 0, 10});
  k.wall({0, 1.5f, 5}, {4, 3, 0.5f});
  k.frames(2);
  EXPECT_FALSE(gun->aimsAtEnemy()) << "behind a wall";
}

// No frame runs between the askings, so an answer kept from earlier in the frame must be dropped
// once the world changes.
TEST_F(WeaponTest, AskedAgainInAFrameItAnswersForTheWorldAsItNowIs) {
  EXPECT_TRUE(gun->aimsAtEnemy());
  EXPECT_TRUE(gun->aimsAtEnemy()) << "asked again, nothing changed";
  k.wall({0, 1.5f, 5}, {4, 3, 0.5f});
  EXPECT_FALSE(gun->aimsAtEnemy()) << "a wall put up between the askings, in the same frame";
}

TEST_F(WeaponTest, AWallStopsTheShot) {
  k.wall({0, 1.5f, 5}, {4, 3, 0.5f});
  k.frames(1);
  gun->Fire();
  EXPECT_FLOAT_EQ(targetHitPoints(), 100);
}

TEST_F(WeaponTest, OutOfRangeNothingIsStruck) {
  gun->range = 5;
  gun->Fire();
  EXPECT_FLOAT_EQ(targetHitPoints(), 100);
}

// Two shots, at about 0 and 0.1 s, empty the magazine and start a reload of 1 s. At 0.5 s its
// share is (0.5 - 0.1) / 1 = 0.4, 0.3 s later 0.7, and after another 0.7 s it is over and the
// share is back to 0. The last hold is shorter than the fire rate, so it fires once: 80 to 70.
TEST_F(WeaponTest, AnEmptyMagazineReloadsByItself) {
  gun->magazineSize = gun->ammo = 2;
  gun->fireRate = 0.1f;
  gun->reloadTime = 1;
  holdFire(0.5f);
  EXPECT_FLOAT_EQ(targetHitPoints(), 80);
  EXPECT_TRUE(gun->reloading());
  EXPECT_EQ(gun->ammo, 0);
  EXPECT_NEAR(gun->reloadShare(), 0.4f, 0.05f) << "the reload started with the last shot";
  k.seconds(0.3f);
  EXPECT_NEAR(gun->reloadShare(), 0.7f, 0.05f);
  k.seconds(0.7f);
  EXPECT_FALSE(gun->reloading());
  EXPECT_EQ(gun->reloadShare(), 0);
  EXPECT_EQ(gun->ammo, 2);
  holdFire(0.05f);
  EXPECT_FLOAT_EQ(targetHitPoints(), 70);
}

TEST_F(WeaponTest, ItIsKnownByItsTitleOrElseByItsObjectsName) {
  EXPECT_EQ(gun->shownTitle(), "Gun");
  gun->title = "SNIPER RIFLE";
  EXPECT_EQ(gun->shownTitle(), "SNIPER RIFLE");
}

// Each condition is undone before the next is tried, so none hides another. The full 12 rounds
// show that the refused shots did not use up ammunition either.
TEST_F(WeaponTest, NothingFiresWhilePausedHiddenOrDead) {
  k.rt().time().setTimeScale(0);
  gun->Fire();
  k.rt().time().setTimeScale(1);
  gun->object().setActive(false);
  holdFire(0.3f);
  gun->object().setActive(true);
  kit::findPlayer(k.scene())->hitPoints = 0;
  holdFire(0.3f);
  EXPECT_FLOAT_EQ(targetHitPoints(), 100);
  EXPECT_EQ(gun->ammo, 12);
}

// takeKick gives the change since it was last called, not the present offset, so a caller adds up
// what it takes. The first take is 2 up, the later ones are negative as the view comes down, and
// the sum must return to zero or the aim would creep with each shot.
TEST_F(WeaponTest, EachShotLeavesAKickThatComesBackDown) {
  gun->kick = 2;
  gun->kickRecovery = 10;
  gun->Fire();
  eng::Vec2 kick = gun->takeKick();
  EXPECT_FLOAT_EQ(kick.y, 2);
  EXPECT_LE(std::abs(kick.x), 0.5f);
  EXPECT_EQ(gun->takeKick(), eng::Vec2(0, 0)) << "taking it empties it";
  k.seconds(0.1f);
  eng::Vec2 partly = gun->takeKick();
  EXPECT_LT(partly.y, 0);
  EXPECT_GT(partly.y, -2);
  k.seconds(0.5f);
  eng::Vec2 rest = gun->takeKick();
  EXPECT_NEAR(kick.y + partly.y + rest.y, 0, 1e-4);
  EXPECT_NEAR(kick.x + partly.x + rest.x, 0, 1e-4);
}

// Setting the hook replaces the default handler, damage included, so the enemy keeps its 100
// although it was struck.
TEST_F(WeaponTest, EveryStrikeGoesThroughTheHitHook) {
  std::vector<std::string> struck;
  kit::hooks(k.rt()).weaponHit = [&](const kit::Shot& shot, eng::SceneObject& o) {
    EXPECT_EQ(shot.weapon, gun);
    EXPECT_FLOAT_EQ(shot.damage, 10);
    struck.push_back(o.name());
  };
  gun->Fire();
  EXPECT_EQ(struck, std::vector<std::string>{"Enemy"});
  EXPECT_FLOAT_EQ(targetHitPoints(), 100) << "the replaced hook decides what a hit does";
}

// The arm has no EnemyDamage of its own, so the answer has to come from its parent; an object with
// none above it gives null.
TEST(WeaponOf, FindsTheEnemyAStruckPartBelongsTo) {
  KitRuntime k;
  eng::SceneObject& enemy = k.enemy({0, 0, 5});
  eng::SceneObject& arm = *k.scene().create("Arm", &enemy);
  EXPECT_EQ(kit::enemyOf(arm), enemy.get<kit::EnemyDamage>());
  EXPECT_EQ(kit::enemyOf(*k.scene().create("Rock")), nullptr);
}

class WeaponManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    k.player();
    eng::SceneObject& holder = *k.scene().create("Weapons");
    manager = holder.add<kit::WeaponManager>();
    for (const char* name : {"Pistol", "Shotgun", "Rifle"}) {
      eng::SceneObject& o = *k.scene().create(name, &holder);
      o.add<kit::Weapon>();
      // The order of this list sets the indices the tests use: Pistol 0, Shotgun 1, Rifle 2. All
      // three start active.
      manager->weapons.push_back(&o);
    }
    k.frames(1);
  }

  // Names the active weapons in list order, each followed by a space, hence the trailing space in
  // the expected strings. Entries whose object is gone are skipped.
  std::string shown() const {
    std::string s;
    for (const eng::ObjectRef& w : manager->weapons)
      if (w && w->activeSelf()) s += w->name() + " ";
    return s;
  }

  // The frame after the release lets the manager see the button up; without it two calls in a row
  // would look like one long press.
  void press(bool kit::PlayerInput::*field, int frames = 1) {
    k.input->*field = true;
    k.frames(frames);
    k.input->*field = false;
    k.frames(1);
  }

  KitRuntime k;
  kit::WeaponManager* manager = nullptr;
};

TEST_F(WeaponManagerTest, ShowsNothingDifferentUntilASelection) {
  EXPECT_EQ(shown(), "Pistol Shotgun Rifle ");
  EXPECT_EQ(manager->currentWeapon, 0);
}

TEST_F(WeaponManagerTest, ANumberPicksItsEntryAndShowsOnlyIt) {
  press(&kit::PlayerInput::selectWeap2Press);
  EXPECT_EQ(manager->currentWeapon, 1);
  EXPECT_EQ(shown(), "Shotgun ");
  EXPECT_EQ(manager->current(), manager->weapons[1]->get<kit::Weapon>());
}

// Ten held frames move only from 0 to 1. Two more presses go to 2 and wrap to 0, and one step back
// wraps to 2.
TEST_F(WeaponManagerTest, AHeldNextButtonMovesOneStepAndWraps) {
  press(&kit::PlayerInput::selectNextPress, 10);
  EXPECT_EQ(manager->currentWeapon, 1);
  press(&kit::PlayerInput::selectNextPress);
  press(&kit::PlayerInput::selectNextPress);
  EXPECT_EQ(manager->currentWeapon, 0);
  press(&kit::PlayerInput::selectPrevPress);
  EXPECT_EQ(manager->currentWeapon, 2);
  EXPECT_EQ(shown(), "Rifle ");
}

TEST_F(WeaponManagerTest, AnEntryThatIsNotThereIsNotSelected) {
  press(&kit::PlayerInput::selectWeap5Press);
  EXPECT_EQ(manager->currentWeapon, 0);
  // The list keeps its length when an object is removed, so index 2 is still in range but its
  // entry is empty; select must then leave the current weapon alone.
  manager->weapons[2]->remove();
  k.frames(1);
  manager->select(2);
  EXPECT_EQ(manager->currentWeapon, 0);
}

// Numbers count places in the offer, so the empty second place keeps 3 on the Rifle. Steps skip
// that place: from the Rifle next wraps to the Pistol, next again gives the Rifle, and previous
// the Pistol.
TEST_F(WeaponManagerTest, AnOfferIsAllThatNumbersAndStepsPick) {
  manager->offer({manager->weapons[0], nullptr, manager->weapons[2]});
  press(&kit::PlayerInput::selectWeap2Press);
  EXPECT_EQ(shown(), "Pistol Shotgun Rifle ") << "an empty entry of the offer picks nothing";
  press(&kit::PlayerInput::selectWeap3Press);
  EXPECT_EQ(shown(), "Rifle ");
  std::string steps;
  for (bool kit::PlayerInput::*step :
       {&kit::PlayerInput::selectNextPress, &kit::PlayerInput::selectNextPress,
        &kit::PlayerInput::selectPrevPress}) {
    press(step);
    steps += shown();
  }
  EXPECT_EQ(steps, "Pistol Rifle Pistol ") << "the Shotgun is listed but not offered";
}

// The swap is made behind the manager's back, and it takes a frame to notice. Stepping on from the
// Rifle at 2 wraps to the Pistol; from the old index 0 it would have given the Shotgun.
TEST_F(WeaponManagerTest, AWeaponAGameShowsItselfBecomesCurrent) {
  manager->select(0);
  manager->weapons[0]->setActive(false);
  manager->weapons[2]->setActive(true);
  k.frames(1);
  EXPECT_EQ(manager->currentWeapon, 2);
  press(&kit::PlayerInput::selectNextPress);
  EXPECT_EQ(shown(), "Pistol ") << "the next step goes on from the weapon in hand";
}

TEST_F(WeaponManagerTest, DoesNotSwitchWhilePaused) {
  k.rt().time().setTimeScale(0);
  press(&kit::PlayerInput::selectWeap3Press);
  EXPECT_EQ(manager->currentWeapon, 0);
}

// A look control that turns nothing: it offers a base the test can change and records the working
// value the sights hand it.
class FixedLook : public eng::Component, public kit::LookSensitivity {
 public:
  float base = 4, working = 0;
  float baseSensitivity() const override { return base; }
  void setWorkingSensitivity(float s) override { working = s; }
  static void describe(eng::Describe<FixedLook>&) {}
};

// Zoomed, 4 * 0.25 gives 1, and a new base of 8 gives 2 a frame later. Scaling the last working
// value instead of the base would shrink it with each of the zoomed frames.
TEST(Sights, RecomputeTheWorkingSensitivityEveryFrameFromTheBase) {
  KitRuntime k;
  k.rt().types().add<FixedLook>("FixedLook");
  eng::SceneObject& player = k.player();
  player.add<kit::Sights>()->zoomSensitivity = 0.25f;
  auto* look = k.scene().create("View")->add<FixedLook>();
  k.frames(2);
  EXPECT_FLOAT_EQ(look->working, 4);
  k.input->zoomHold = true;
  k.frames(3);
  EXPECT_FLOAT_EQ(look->working, 1);
  look->base = 8;
  k.frames(1);
  EXPECT_FLOAT_EQ(look->working, 2);
}

TEST(Sights, EaseTheCameraToTheCurrentWeaponsZoomAndBack) {
  KitRuntime k;
  eng::SceneObject& player = k.player();
  auto* camera = k.scene().create("Camera")->add<eng::Camera>();
  camera->fieldOfView = 60;
  eng::SceneObject& rifle = *k.scene().create("Rifle");
  rifle.add<kit::Weapon>()->zoomFOV = 20;
  auto* manager = player.add<kit::WeaponManager>();
  // No selection is made, so the rifle is current by being first in the list.
  manager->weapons = {&rifle};
  player.add<kit::Sights>();
  k.frames(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);

  k.input->zoomHold = true;
  k.seconds(0.1f);
  EXPECT_GT(camera->fieldOfView, 25) << "it eases, not jumps";
  EXPECT_LT(camera->fieldOfView, 55);
  k.seconds(1);
  EXPECT_NEAR(camera->fieldOfView, 20, 0.1);

  // Zoom is let go during the pause, so the view has somewhere to go but must wait for time to
  // run. The 60 it then returns to has to be remembered by the sights, as the camera's own field
  // was overwritten while zooming.
  k.rt().time().setTimeScale(0);
  k.input->zoomHold = false;
  k.seconds(0.5f);
  EXPECT_NEAR(camera->fieldOfView, 20, 0.1) << "paused, the view stands still";
  k.rt().time().setTimeScale(1);
  k.seconds(1);
  EXPECT_NEAR(camera->fieldOfView, 60, 0.1) << "back to the camera's own view";
}

}  // namespace
