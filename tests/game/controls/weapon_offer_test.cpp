// The weapons a map offers, on the first mode's real map: every control that changes weapons
// (number keys, Tab and [ ], the on-screen < and >, the J key) offers exactly the weapons whose
// slot keys are set, in the store's order, wrapping; and the kit's current weapon is always
// the one in hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/control_finder.h"
#include "game/weapons/weapon_table.h"
#include "kit/weapon.h"
#include "kit/weapon_manager.h"
#include "tests/support/test_runtime.h"

namespace {

using Names = std::vector<std::string>;

const Names kWeapons = [] {
  Names names;
  for (const game::WeaponRow& row : game::weaponTable()) names.push_back(row.name);
  return names;
}();

struct OfferCase {
  const char* name;
  std::vector<const char*> slotsOwned;  // besides "Gun0" and "Gun1", which the map opens
  std::vector<const char*> presses;     // a key name, or "<" / ">" for the on-screen controls
  Names inHand;                         // after each press
};

class WeaponOffer : public ::testing::TestWithParam<OfferCase> {
 protected:
  void SetUp() override {
    for (const char* slot : GetParam().slotsOwned) t.store->setInt(slot, 1);
    t.rt().loadNow("level1");
    t.frames(2);
  }
  // A press and its release, then two frames for the control, the hub and the kit to read it
  // in turn.
  void press(const std::string& what) {
    tapOrType(what);
    t.frames(2);
  }
  void tapOrType(const std::string& what) {
    if (what == "<" || what == ">") {
      std::string control = what == "<" ? "PreviousWeapon" : "NextWeapon";
      std::optional<eng::Vec2> at = eng::findControlCentre(t.rt().scene(), control);
      ASSERT_TRUE(at) << control;
      t.press(9, *at);
      t.lift(9, *at);
      return;
    }
    t.rt().input().setKey(what, true);
    t.frames(1);
    t.rt().input().setKey(what, false);
    t.frames(1);
  }
  // The one weapon in hand, or every shown one joined when that is not one.
  std::string inHand() {
    std::string shown;
    for (const std::string& name : kWeapons)
      if (t.rt().scene().find("View/MainCamera/" + name)->activeSelf())
        shown += (shown.empty() ? "" : "+") + name;
    return shown;
  }

  testing_support::TestRuntime t;
};

TEST_P(WeaponOffer, EveryControlOffersOnlyTheOpenSlotsInStoreOrder) {
  Names got;
  for (const char* what : GetParam().presses) {
    press(what);
    got.push_back(inHand());
    kit::Weapon* current = t.rt().scene().find("Player")->get<kit::WeaponManager>()->current();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->object().name(), got.back()) << "the kit's current weapon is in hand";
  }
  EXPECT_EQ(got, GetParam().inHand);
}

INSTANTIATE_TEST_SUITE_P(
    Level1, WeaponOffer,
    ::testing::Values(
        OfferCase{"FreshNumberKeys",
                  {},
                  {"2", "3", "4", "5", "6", "7", "1", "2"},
                  {"Revolver", "Revolver", "Revolver", "Revolver", "Revolver", "Revolver", "Pistol",
                   "Revolver"}},
        OfferCase{"FreshTab", {}, {"Tab", "Tab", "Tab"}, {"Revolver", "Pistol", "Revolver"}},
        OfferCase{"FreshBrackets", {}, {"[", "[", "]"}, {"Revolver", "Pistol", "Revolver"}},
        OfferCase{"FreshOnScreen", {}, {">", ">", "<"}, {"Revolver", "Pistol", "Revolver"}},
        OfferCase{"FreshJ", {}, {"J", "J"}, {"Revolver", "Pistol"}},
        OfferCase{"SniperByNumber",
                  {"Gun5"},
                  {"6", "3", "5", "1"},
                  {"Sniper", "Sniper", "Sniper", "Pistol"}},
        OfferCase{"SniperAndShotgunCycle",
                  {"Gun5", "Gun2"},
                  {">", ">", ">", ">", "<", "<"},
                  {"Revolver", "Shotgun", "Sniper", "Pistol", "Sniper", "Shotgun"}},
        OfferCase{"JThenTabAgree",
                  {"Gun4"},
                  {"J", "Tab", "J", "[", "["},
                  {"Revolver", "M4", "Pistol", "M4", "Revolver"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
