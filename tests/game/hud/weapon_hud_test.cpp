// What the HUD says about the weapon in hand and the blows taken, on a small scene built in
// code: a player looking along +z with two guns, and the HUD's parts over them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gui/controls.h"
#include "game/hud/AmmoCounter.h"
#include "game/hud/DamageDirection.h"
#include "game/hud/ScopeOverlay.h"
#include "game/hud/WeaponTitle.h"
#include "kit/weapon.h"
#include "tests/kit/kit_fixture.h"

namespace {

// The weapon whose object is active is the one in hand. The pistol starts active and has no title
// or scope, while the rifle has both, so switching between them covers both sides of each rule.
class WeaponHud : public ::testing::Test {
 protected:
  void SetUp() override {
    // At this size GUI pixels equal screen pixels and the middle is (640, 400), which the expected
    // positions below rely on.
    k.rt().setScreen({1280, 800});
    player = k.player().get<kit::Player>();
    pistol = gun("Pistol", 6);
    rifle = gun("Rifle", 5);
    rifle->title = "SNIPER RIFLE";
    rifle->scope = true;
    rifle->object().setActive(false);
  }
  // Starts with a full magazine. The short fire interval and the reload of one second set the
  // waiting times in the ammunition test.
  kit::Weapon* gun(const std::string& name, int magazine) {
    auto* w = k.scene().create(name)->add<kit::Weapon>();
    w->magazineSize = w->ammo = magazine;
    w->fireRate = 0.1f;
    w->reloadTime = 1;
    return w;
  }
  eng::UiText* text(const std::string& name, eng::SceneObject* parent) {
    return k.scene().create(name, parent)->add<eng::UiText>();
  }
  // A null weapon matches neither gun, so both are put away. The frame at the end lets the HUD
  // parts notice the change before the test looks.
  void hold(kit::Weapon* shown) {
    pistol->object().setActive(shown == pistol);
    rifle->object().setActive(shown == rifle);
    k.frames(1);
  }

  kit_testing::KitRuntime k;
  kit::Player* player = nullptr;
  kit::Weapon* pistol = nullptr;
  kit::Weapon* rifle = nullptr;
};

TEST_F(WeaponHud, TheAmmunitionFallsWithEachShotAndRefillsAfterTheReloadItShows) {
  eng::SceneObject* hud = k.scene().create("Hud");
  auto* counter = hud->add<AmmoCounter>();
  counter->count = text("Ammo", hud);
  counter->reloading = k.scene().create("Reloading", hud);
  // The bar is a child of the reloading object, so it appears and disappears with it.
  counter->reloadBar = k.scene().create("Bar", counter->reloading.get())->add<eng::UiSlider>();
  // The colour is kept from before the first shot, because an empty magazine changes it and the
  // reload has to bring this one back.
  eng::Color loaded = counter->count->color;
  k.frames(1);
  EXPECT_EQ(counter->count->text, "6 / 6");
  EXPECT_FALSE(counter->reloading->activeSelf());
  // Five of the six rounds; the last is fired separately because it also starts the reload.
  for (const char* left : {"5 / 6", "4 / 6", "3 / 6", "2 / 6", "1 / 6"}) {
    pistol->Fire();
    // Longer than the fire interval of 0.1 s, so the next shot is not held back by it.
    k.seconds(0.15f);
    EXPECT_EQ(counter->count->text, left);
    EXPECT_EQ(counter->count->color, loaded);
  }
  pistol->Fire();
  k.frames(1);
  EXPECT_EQ(counter->count->text, "0 / 6");
  EXPECT_EQ(counter->count->color, AmmoCounter::kEmpty);
  EXPECT_TRUE(counter->reloading->activeSelf()) << "the empty magazine reloads by itself";
  // Half of the one second reload, and the bar shows the elapsed fraction: 0.5 / 1 = 0.5.
  k.seconds(0.5f);
  EXPECT_NEAR(counter->reloadBar->value, 0.5f, 0.05f);
  // Brings the total to about 1.1 s, just past the reload time.
  k.seconds(0.6f);
  EXPECT_EQ(counter->count->text, "6 / 6");
  EXPECT_EQ(counter->count->color, loaded);
  EXPECT_FALSE(counter->reloading->activeSelf());

  hold(rifle);
  EXPECT_EQ(counter->count->text, "5 / 5") << "the weapon in hand counts";
  hold(nullptr);
  EXPECT_EQ(counter->count->text, "");
}

TEST_F(WeaponHud, TheNameOfTheWeaponShowsForAMomentEachTimeItChanges) {
  eng::SceneObject* hud = k.scene().create("Hud");
  auto* title = hud->add<WeaponTitle>();
  title->label = text("Title", hud);
  // The fade lies inside the show time and does not follow it: full strength until 0.5 s, then
  // down to nothing at 1 s. After 0.75 s the alpha is (1 - 0.75) / 0.5 = 0.5.
  title->showTime = 1;
  title->fadeTime = 0.5f;
  k.frames(2);
  EXPECT_FALSE(title->label->object().activeSelf()) << "the weapon the map starts with";

  hold(rifle);
  EXPECT_TRUE(title->label->object().activeSelf());
  EXPECT_EQ(title->label->text, "SNIPER RIFLE");
  EXPECT_FLOAT_EQ(title->label->color.a, 1);
  k.seconds(0.75f);
  EXPECT_NEAR(title->label->color.a, 0.5f, 0.05f) << "it fades over the last half second";
  k.rt().time().setTimeScale(0);
  k.seconds(2);
  EXPECT_TRUE(title->showing()) << "a pause holds it";
  k.rt().time().setTimeScale(1);
  // About 1.05 s of game time since the switch; the two seconds at time scale 0 do not count.
  k.seconds(0.3f);
  EXPECT_FALSE(title->label->object().activeSelf());

  hold(pistol);
  EXPECT_EQ(title->label->text, "Pistol") << "a weapon without a title goes by its name";
  // The pistol's name has only just appeared, so it is the empty hand that hides it here and not
  // the end of the show time.
  hold(nullptr);
  EXPECT_FALSE(title->label->object().activeSelf()) << "nothing in hand, no name";
}

TEST_F(WeaponHud, ZoomingDarkensTheEdgesAndAScopeShowsItsLensWithBlackRoundIt) {
  k.scene().create("Scope")->add<ScopeOverlay>();
  struct Case {
    kit::Weapon* held;
    bool zoomed;
    std::vector<std::string> drawn;
  };
  // The expected names are in drawing order. The lens is drawn first and then two black strips
  // fill what it leaves free; with nothing in hand the zoom button draws nothing.
  const std::vector<Case> cases = {
      {pistol, false, {}}, {pistol, true, {"zoom_vignette"}},
      {rifle, false, {}},  {rifle, true, {"scope", "black", "black"}},
      {nullptr, true, {}},
  };
  for (const Case& c : cases) {
    hold(c.held);
    k.input->zoomHold = c.zoomed;
    k.frames(2);
    std::vector<std::string> drawn;
    // Takes the whole draw list and not just the overlay's pictures, so an unexpected extra
    // picture fails the case too.
    for (const eng::DrawItem& item : k.rt().gui().drawList()) drawn.push_back(item.image);
    EXPECT_EQ(drawn, c.drawn) << (c.held ? c.held->object().name() : "nothing") << " " << c.zoomed;
  }
  // The last case left the zoom button held, so taking the rifle in hand is enough to bring up the
  // scope.
  hold(rifle);
  k.frames(1);
  ASSERT_EQ(k.drawn("scope").size(), 1u);
  // The lens is a centred square with the screen's shorter side. Here that leaves (1280 - 800) / 2
  // = 240 on each side; on the 600 x 1000 screen below it leaves (1000 - 600) / 2 = 200 above and
  // below.
  EXPECT_EQ(k.drawn("scope")[0].rect, (eng::Rect{240, 0, 800, 800})) << "as tall as the screen";
  k.rt().setScreen({600, 1000});
  k.frames(1);
  hold(rifle);
  k.frames(1);
  ASSERT_EQ(k.drawn("scope").size(), 1u);
  EXPECT_EQ(k.drawn("scope")[0].rect, (eng::Rect{0, 200, 600, 600})) << "as wide as a tall one";
}

// Where the middle of the arc lands on the screen, the arc's turn about the screen's middle
// taken into account.
eng::Vec2 arcMiddle(const eng::DrawItem& arc) {
  float turn = glm::radians(arc.rotation);
  eng::Vec2 half(arc.rect.width / 2, arc.rect.height / 2);
  // The rect gives the arc's turned top-left corner but its unturned size, so the half diagonal
  // has to be turned by the same angle before it is added.
  eng::Vec2 turned(half.x * std::cos(turn) - half.y * std::sin(turn),
                   half.x * std::sin(turn) + half.y * std::cos(turn));
  return eng::Vec2(arc.rect.x, arc.rect.y) + turned;
}

TEST_F(WeaponHud, ABiteShowsAnArcOnTheSideItCameFromThatFollowsAsThePlayerTurns) {
  auto* direction = k.scene().create("Hurt")->add<DamageDirection>();
  direction->radius = 150;
  direction->showTime = 1;
  k.frames(1);
  EXPECT_TRUE(k.drawn("damage_arc").empty());
  struct Case {
    eng::Vec3 biter;
    eng::Vec2 arc;  // where its middle lands, screen pixels from the top-left
  };
  const eng::Vec2 middle(640, 400);
  // The player looks along +z, so a bite from ahead shows above the middle, one from behind below
  // it and one from +x on the right. The distance of the biter does not matter, since the arc
  // stays on the radius of 150; on the diagonal that is 150 / √2 = 106.07 each way.
  for (const Case& c : std::vector<Case>{{{0, 0, 5}, middle + eng::Vec2(0, -150)},
                                         {{0, 0, -5}, middle + eng::Vec2(0, 150)},
                                         {{5, 0, 0}, middle + eng::Vec2(150, 0)},
                                         {{-3, 0, 3}, middle + eng::Vec2(-106.07f, -106.07f)}}) {
    player->damageFrom(1, c.biter);
    k.frames(1);
    std::vector<eng::DrawItem> arcs = k.drawn("damage_arc");
    // Earlier bites are still within their show time, so a single arc means that a new bite moves
    // the arc and does not add another.
    ASSERT_EQ(arcs.size(), 1u);
    eng::Vec2 at = arcMiddle(arcs[0]);
    EXPECT_NEAR(at.x, c.arc.x, 1) << c.biter.x << "," << c.biter.z;
    EXPECT_NEAR(at.y, c.arc.y, 1) << c.biter.x << "," << c.biter.z;
  }
  // The last bite came from (-3, 3), which is 45 degrees to the left of +z. Facing -90 degrees,
  // the player has it at -45 - (-90) = 45 degrees to the right.
  player->object().setWorldRotation(eng::quatFromEulerDegrees({0, -90, 0}));
  k.frames(1);
  EXPECT_NEAR(direction->bearing(), 45, 1) << "turned to face it, the arc comes round";
  k.seconds(1.1f);
  EXPECT_TRUE(k.drawn("damage_arc").empty()) << "and goes";
}

}  // namespace
