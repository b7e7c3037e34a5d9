// The weapon menu's button over a touch-zones controller.
#include <gtest/gtest.h>

#include "game/controls/WeaponSelector.h"
#include "kit/touch_zones.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

class WeaponMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    t.rt().loadNow("empty");
    panel = t.rt().scene().create("Panel");
    zones = panel->add<kit::TouchZones>();
    // Sixteen zones make 14 and 15, the pair the menu uses, the last valid indices.
    zones->zones.resize(16, kit::TouchZone{"", {0, 0, 10, 10}, "button", true, false});
    selector = t.rt().scene().create("Button")->add<WeaponSelector>();
    selector->WeaponsPanel = panel;
  }
  bool menuShown() {
    return !zones->zones[14].hideDrawing && zones->zones[14].readAsButton &&
           !zones->zones[15].hideDrawing && zones->zones[15].readAsButton;
  }
  // Not the plain opposite of menuShown: with one zone switched and the other not, both return
  // false, so a half-open menu fails either check.
  bool menuHidden() {
    return zones->zones[14].hideDrawing && !zones->zones[14].readAsButton &&
           zones->zones[15].hideDrawing && !zones->zones[15].readAsButton;
  }

  TestRuntime t{testing_support::fixtureData("engine")};
  eng::SceneObject* panel = nullptr;
  kit::TouchZones* zones = nullptr;
  WeaponSelector* selector = nullptr;
};

TEST_F(WeaponMenu, TheFirstPressOpensTheMenuAndTheSecondClosesIt) {
  selector->WeaponSelectButton();
  EXPECT_TRUE(menuShown());
  EXPECT_TRUE(selector->status);
  EXPECT_TRUE(zones->zones[13].hideDrawing) << "only zones 14 and 15 belong to the menu";
  selector->WeaponSelectButton();
  EXPECT_TRUE(menuHidden());
  EXPECT_FALSE(selector->status);
}

// Choosing switches off the whole panel object, whereas the button changes flags of two zones and
// leaves the panel active.
TEST_F(WeaponMenu, ChoosingAWeaponClosesThePanel) {
  selector->WeaponSelectButton();
  selector->SelectWeapon(3);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(WeaponMenu, APanelWithTooFewZonesIsLoggedNotOverrun) {
  // Index 14 still exists and 15 does not, so a check for the first zone alone would not be
  // enough.
  zones->zones.resize(15);
  selector->WeaponSelectButton();
  EXPECT_EQ(t.logCount("error: Button: WeaponSelector.WeaponsPanel has no touch zones 14 and 15"),
            1);
}

TEST_F(WeaponMenu, AZoneReadsAFingerOnlyWhileItIsAButton) {
  // Grown from 10 x 10 so that the finger at (100, 100) falls inside it.
  zones->zones[14].rect = {0, 0, 1280, 800};
  t.rt().input().touch(1, eng::TouchPhase::Began, {100, 100});
  t.frames(1);
  EXPECT_FALSE(zones->pressed(14));
  selector->WeaponSelectButton();
  // The same finger is still down and no frame has run since the menu opened: the zone's current
  // flag decides. An index past the end reads as not pressed.
  EXPECT_TRUE(zones->pressed(14));
  EXPECT_FALSE(zones->pressed(99));
}

}  // namespace
