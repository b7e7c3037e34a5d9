// The weapon table against what players' progress holds, and every weapon of it in a real map:
// hung on the camera, listed by the player in slot order, zoomed as the table says, picked
// with the on-screen controls and fired.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/gui/control_finder.h"
#include "game/controls/SliderZoom.h"
#include "game/controls/game_play.h"
#include "game/weapons/weapon_table.h"
#include "kit/weapon.h"
#include "kit/weapon_manager.h"
#include "tests/support/test_runtime.h"

namespace {

using game::weaponTable;

// Stored progress names these: a slot key or an ownership key that moved would take a weapon
// from a player who has it.
TEST(WeaponTable, TheShippedWeaponsKeepTheirSlotsKeysAndPrices) {
  struct Shipped {
    const char* name;
    const char* slotKey;
    const char* ownershipKey;  // none for the weapons every player has
    int price;
  };
  const Shipped shipped[] = {
      {"Pistol", "Gun0", nullptr, 0},       {"Revolver", "Gun1", nullptr, 0},
      {"Shotgun", "Gun2", "shotgun", 4000}, {"AK47", "Gun3", "ak47", 3000},
      {"M4", "Gun4", "m4", 2000},           {"Sniper", "Gun5", "sniper", 1000}};
  ASSERT_GE(weaponTable().size(), std::size(shipped));
  for (size_t slot = 0; slot < std::size(shipped); ++slot) {
    const game::WeaponRow& row = weaponTable()[slot];
    EXPECT_EQ(std::string(row.name), shipped[slot].name) << "slot " << slot;
    EXPECT_EQ(game::slotKey(slot), shipped[slot].slotKey);
    ASSERT_EQ(row.store.has_value(), shipped[slot].ownershipKey != nullptr) << row.name;
    if (!row.store) continue;
    EXPECT_EQ(std::string(row.store->ownershipKey), shipped[slot].ownershipKey);
    EXPECT_EQ(row.store->price, shipped[slot].price) << row.name;
  }
}

class EveryWeapon : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    for (size_t k = 0; k < weaponTable().size(); ++k) t.store->setInt(game::slotKey(k), 1);
    t.rt().loadNow("level1");
    t.frames(2);
  }
  const game::WeaponRow& row() const { return weaponTable()[GetParam()]; }
  eng::SceneObject& player() { return *t.rt().scene().find("Player"); }
  void tapControl(const std::string& name, int frames) {
    std::optional<eng::Vec2> at = eng::findControlCentre(t.rt().scene(), name);
    ASSERT_TRUE(at) << name;
    t.press(9, *at);
    t.frames(frames);
    t.lift(9, *at);
    t.frames(2);
  }

  testing_support::TestRuntime t;
};

TEST_P(EveryWeapon, HangsOnTheCameraAndIsListedAtItsSlot) {
  eng::SceneObject* object = t.rt().scene().find(std::string("View/MainCamera/") + row().name);
  ASSERT_TRUE(object);
  kit::Weapon* weapon = object->get<kit::Weapon>();
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->title, row().title);
  EXPECT_EQ(object->get<SliderZoom>() != nullptr, row().zoom.has_value())
      << "a weapon the table zooms carries the zoom slider's component, and only such a one";
  auto* manager = player().get<kit::WeaponManager>();
  ASSERT_EQ(manager->weapons.size(), weaponTable().size());
  EXPECT_EQ(manager->weapons[GetParam()].get(), object);
  ASSERT_EQ(player().get<game_play>()->weapon_.size(), weaponTable().size());
  EXPECT_EQ(player().get<game_play>()->weapon_[GetParam()].get(), object);
}

TEST_P(EveryWeapon, IsPickedByTheNextControlInSlotOrderAndFires) {
  for (size_t press = 0; press < GetParam(); ++press) tapControl("NextWeapon", 1);
  auto* manager = player().get<kit::WeaponManager>();
  ASSERT_EQ(manager->currentWeapon, static_cast<int>(GetParam()));
  kit::Weapon* weapon = manager->current();
  ASSERT_TRUE(weapon);
  ASSERT_TRUE(weapon->object().activeSelf());
  int loaded = weapon->ammo;
  tapControl("Fire", 30);
  EXPECT_LT(weapon->ammo, loaded) << row().name;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryWeapon, ::testing::Range(size_t{0}, weaponTable().size()),
                         [](const auto& info) {
                           return std::string(weaponTable()[info.param].name);
                         });

}  // namespace
