// The map's weapon switcher and the two zoom sliders, on small scenes built in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "game/controls/SliderZoom.h"
#include "game/controls/Zoomhold.h"
#include "game/controls/game_play.h"
#include "game/weapons/weapon_table.h"
#include "kit/player_input_source.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// This fixture puts a game_play on an otherwise empty scene. Its weapon_ gets one object per slot,
// and weapon is the list the switcher builds from those slots and the stored Gun keys. Keys that
// should count as already owned must be stored before start().
class WeaponSwitcher : public ::testing::Test {
 protected:
  void SetUp() override { t.rt().loadNow("empty"); }
  void start(int slots = static_cast<int>(game::weaponTable().size())) {
    switcher = t.rt().scene().create("Switcher")->add<game_play>();
    for (int k = 0; k < slots; ++k) {
      weapons.push_back(t.rt().scene().create("Slot" + std::to_string(k)));
      switcher->weapon_.push_back(weapons.back());
    }
    // The switcher builds its list in this frame, so weapon_ has to be filled before it runs.
    t.frames(1);
  }
  // The slots of the listed weapons, in list order.
  std::vector<int> listed() {
    std::vector<int> out;
    for (const eng::ObjectRef& w : switcher->weapon)
      for (size_t k = 0; k < weapons.size(); ++k)
        if (w == weapons[k]) out.push_back(static_cast<int>(k));
    return out;
  }
  std::vector<int> shownSlots() {
    std::vector<int> out;
    // The reference is tested before activeSelf() because a removed object leaves it empty.
    for (size_t k = 0; k < weapons.size(); ++k)
      if (weapons[k] && weapons[k]->activeSelf()) out.push_back(static_cast<int>(k));
    return out;
  }
  // The second frame lets the release be read, so the next call counts as a new press and not as a
  // key still held.
  void pressJ() {
    t.rt().input().setKey("J", true);
    t.frames(1);
    t.rt().input().setKey("J", false);
    t.frames(1);
  }

  TestRuntime t{testing_support::fixtureData("engine")};
  game_play* switcher = nullptr;
  std::vector<eng::ObjectRef> weapons;  // absent once removed
};

// The test stores no key itself, so the 1 read back for both comes from the switcher. Slot 0 is
// shown before the first press, which is why three presses give four entries.
TEST_F(WeaponSwitcher, AFreshInstallOffersTheTwoBasicWeaponsAndTheJKeyAlternates) {
  start();
  EXPECT_EQ(t.store->getInt("Gun0"), 1);
  EXPECT_EQ(t.store->getInt("Gun1"), 1);
  EXPECT_EQ(listed(), (std::vector<int>{0, 1}));
  std::vector<std::vector<int>> shown{shownSlots()};
  for (int press = 0; press < 3; ++press) {
    pressJ();
    shown.push_back(shownSlots());
  }
  EXPECT_EQ(shown, (std::vector<std::vector<int>>{{0}, {1}, {0}, {1}}));
}

// No frame runs between the calls, so each switch must be complete when Gun_switch() returns: 0 to
// 1, 1 to 4 past the unowned 2 and 3, then from the end of the list back to 0.
TEST_F(WeaponSwitcher, OwnedSlotsAreListedInSlotOrderAndSwitchingWrapsToTheFirst) {
  t.store->setInt("Gun4", 1);
  start();
  EXPECT_EQ(listed(), (std::vector<int>{0, 1, 4}));
  std::vector<std::vector<int>> shown;
  for (int press = 0; press < 3; ++press) {
    switcher->Gun_switch();
    shown.push_back(shownSlots());
  }
  EXPECT_EQ(shown, (std::vector<std::vector<int>>{{1}, {4}, {0}}));
}

// Slot order would give 0, 1, 2, 5. The expected 0, 1, 5, 2 means a new weapon is appended, so the
// places of those already listed do not move.
TEST_F(WeaponSwitcher, AWeaponBoughtWhileTheMapRunsJoinsTheEndOfTheList) {
  t.store->setInt("Gun5", 1);
  start();
  t.store->setInt("Gun2", 1);
  t.frames(1);
  EXPECT_EQ(listed(), (std::vector<int>{0, 1, 5, 2}));
}

// Slot 3 is not owned, so it has no place in the list from which to find a next one, and the call
// changes nothing.
TEST_F(WeaponSwitcher, AShownWeaponOutsideTheListIsNotSwitchedFrom) {
  start();
  weapons[0]->setActive(false);
  weapons[3]->setActive(true);
  switcher->Gun_switch();
  EXPECT_EQ(shownSlots(), (std::vector<int>{3}));
}

// Gun5 is set but only slots 0 to 2 exist, so 5 must not be used as an index into weapon_. Slot 2
// exists but is not owned.
TEST_F(WeaponSwitcher, ASceneWithFewerSlotsThanTheTableOffersOnlyThoseThere) {
  t.store->setInt("Gun5", 1);
  start(3);
  EXPECT_EQ(listed(), (std::vector<int>{0, 1}));
}

// The next slot after 0 is 1, whose object is gone. Slot 0 has to stay active, or no weapon would
// be shown at all.
TEST_F(WeaponSwitcher, SwitchingTowardsARemovedWeaponKeepsTheShownOne) {
  start();
  weapons[1]->remove();
  t.frames(1);
  switcher->Gun_switch();
  EXPECT_EQ(shownSlots(), (std::vector<int>{0}));
}

// The slider starts at 60 and the weapon at 42, so a pair that was never linked can be told from
// one that was. The manager lists one weapon whatever currentWeapon a test sets.
class ZoomSliders : public ::testing::Test {
 protected:
  void SetUp() override {
    t.rt().loadNow("empty");
    manager = t.rt().scene().create("Weapons")->add<kit::WeaponManager>();
    slider = t.rt().scene().create("Slider")->add<eng::UiSlider>();
    slider->min = 0;
    slider->max = 100;
    slider->value = 60;
    weaponObject = t.rt().scene().create("Gun");
    weapon = weaponObject->add<kit::Weapon>();
    weapon->zoomFOV = 42;
    manager->weapons = {weaponObject};
  }

  TestRuntime t{testing_support::fixtureData("engine")};
  kit::WeaponManager* manager = nullptr;
  eng::UiSlider* slider = nullptr;
  eng::SceneObject* weaponObject = nullptr;
  kit::Weapon* weapon = nullptr;
};

// The kit's current index is a slot of the weapon table; one past its end has no weapon.
class SliderZoomRanges : public ZoomSliders, public ::testing::WithParamInterface<size_t> {
 protected:
  // The table's range for the slot, if it has one.
  std::optional<ZoomRange> range() const {
    // The parameter can equal table.size(), so the bound is checked before indexing. A row inside
    // the table may also lack a range.
    const auto& table = game::weaponTable();
    return GetParam() < table.size() ? table[GetParam()].zoom : std::nullopt;
  }
  SliderZoom* fit() {
    auto* zoom = weaponObject->add<SliderZoom>();
    zoom->playerweapon = manager;
    zoom->ZoomSlider = slider;
    manager->currentWeapon = static_cast<int>(GetParam());
    t.frames(1);
    return zoom;
  }
};

TEST_P(SliderZoomRanges, TheCurrentWeaponsRangeSetsTheSliderAndTheSliderTheZoom) {
  SliderZoom* zoom = fit();
  if (!range()) {
    EXPECT_EQ(slider->min, 0);
    EXPECT_EQ(slider->max, 100);
    EXPECT_EQ(slider->value, 60);
    EXPECT_EQ(weapon->zoomFOV, 42);
    EXPECT_EQ(zoom->WeaponZoom.get(), nullptr);
    return;
  }
  EXPECT_EQ(slider->min, range()->min);
  EXPECT_EQ(slider->max, range()->max);
  EXPECT_EQ(slider->value, range()->max) << "found in another range, it starts at the widest";
  EXPECT_EQ(weapon->zoomFOV, slider->value);
  EXPECT_EQ(zoom->WeaponZoom.get(), weapon);
  slider->setValue(range()->min);
  t.frames(1);
  EXPECT_EQ(weapon->zoomFOV, range()->min);
}

TEST_P(SliderZoomRanges, PuttingTheWeaponAwayWidensSliderAndZoomToTheTop) {
  fit();
  // The checks follow with no frame between, so both values must be at the top when this call
  // returns.
  weaponObject->setActive(false);
  EXPECT_EQ(slider->value, range() ? range()->max : 60);
  EXPECT_EQ(weapon->zoomFOV, range() ? range()->max : 42);
}

// The sniper rifle put away at its closest and the M4 taken out: a value of the one range
// means nothing in the other, so the M4 starts at its widest as a fresh one does.
TEST_F(ZoomSliders, AWeaponTakingTheSliderOverFromAnotherRangeStartsAtItsWidest) {
  const auto& table = game::weaponTable();
  auto slotOf = [&](const char* name) {
    // A missing name gives end() and so the index table.size(); the names used here must be in the
    // table and have a zoom range.
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const game::WeaponRow& r) { return r.name == std::string(name); });
    return static_cast<int>(row - table.begin());
  };
  auto* zoom = weaponObject->add<SliderZoom>();
  zoom->playerweapon = manager;
  zoom->ZoomSlider = slider;
  manager->currentWeapon = slotOf("Sniper");
  t.frames(1);
  slider->setValue(slider->min);
  t.frames(1);
  ASSERT_EQ(weapon->zoomFOV, table[slotOf("Sniper")].zoom->min);
  weaponObject->setActive(false);
  // The index changes while the weapon is inactive, so on its return it meets a slider last fitted
  // to the other range.
  manager->currentWeapon = slotOf("M4");
  weaponObject->setActive(true);
  t.frames(1);
  EXPECT_EQ(slider->value, table[slotOf("M4")].zoom->max);
  EXPECT_EQ(weapon->zoomFOV, table[slotOf("M4")].zoom->max);
}

// Range leaves out its end, so size() + 1 makes size() the last parameter, the one named
// PastTheTable.
INSTANTIATE_TEST_SUITE_P(EverySlot, SliderZoomRanges,
                         ::testing::Range(size_t{0}, game::weaponTable().size() + 1),
                         [](const auto& info) {
                           const auto& table = game::weaponTable();
                           return info.param < table.size() ? std::string(table[info.param].name)
                                                            : std::string("PastTheTable");
                         });

// Stands in for the input hub: the player is zoomed while `zoomHold` is set.
class ZoomInput : public eng::Component, public kit::PlayerInputSource {
 public:
  kit::PlayerInput input;
  const kit::PlayerInput& playerInput() const override { return input; }
  static void describe(eng::Describe<ZoomInput>&) {}
};

class ZoomHold : public ZoomSliders {
 protected:
  // The base SetUp runs first because it makes the slider and the weapon changed here. The
  // weapon's 50 and the slider's 45 are also the texts that logged() counts, so they must be
  // changed together.
  void SetUp() override {
    ZoomSliders::SetUp();
    t.rt().types().add<ZoomInput>("ZoomInput");
    eng::SceneObject* player = t.rt().scene().create("Player");
    hold = player->add<ZoomInput>();
    auto* hub = t.rt().scene().create("Hold")->add<Zoomhold>();
    hub->fps = player->add<kit::Player>();
    hub->sliderVAlues = slider;
    weapon->zoomFOV = 50;
    slider->value = 45;
  }
  int logged() {
    int n = 0;
    for (const std::string& line : t.log.lines()) n += line == "50" || line == "45";
    return n;
  }
  ZoomInput* hold = nullptr;
};

// The slider's top trails the weapon by one frame. After the drag to 38 the first step narrows
// zoomFOV to 38 while the top is still 45; the second brings the top to 38 and the bottom to 10
// below it, 28.
TEST_F(ZoomHold, WhileZoomedTheSliderCanOnlyNarrowTheView) {
  hold->input.zoomHold = true;
  t.frames(2, eng::FrameClock::kPhysicsStep);  // the player reads its zoom in physics steps
  EXPECT_EQ(t.logCount("50"), 1);
  EXPECT_EQ(t.logCount("45"), 1);
  EXPECT_EQ(slider->max, 45);
  EXPECT_EQ(slider->min, 35);
  EXPECT_EQ(weapon->zoomFOV, 45);
  slider->setValue(38);  // a drag down narrows the view, and the top follows it
  t.frames(1, eng::FrameClock::kPhysicsStep);
  EXPECT_EQ(weapon->zoomFOV, 38);
  EXPECT_EQ(slider->max, 45);
  t.frames(1, eng::FrameClock::kPhysicsStep);
  EXPECT_EQ(slider->max, 38);
  EXPECT_EQ(slider->min, 28);
}

// The slider stands at 45 and the weapon at 50, so a link made without zooming would show as a
// zoomFOV of 45.
TEST_F(ZoomHold, NotZoomedItWritesNoLineAndLeavesTheSliderAlone) {
  t.frames(3, eng::FrameClock::kPhysicsStep);
  EXPECT_EQ(logged(), 0);
  EXPECT_EQ(slider->max, 100);
  EXPECT_EQ(weapon->zoomFOV, 50);
}

}  // namespace
