// The layout editor on a map as the player meets it: a drag moves a control and stores where,
// a resize sizes it, a move onto another control or off the screen is refused with the reason
// shown, reset puts everything back, and a stored layout keeps every control on the screen and
// apart on every shape the game is checked on.
#include "game/settings/ControlsEditor.h"

#include <gtest/gtest.h>

#include "game/controls/ControllerGUIButton.h"
#include "game/settings/ControlsLayout.h"
#include "kit/enemy_ai.h"
#include "tests/game/settings/settings_fixture.h"
#include "tests/support/screen_shapes.h"

namespace {

using settings_testing::Settings;
using settings_testing::SettingsRuntime;

struct Editing {
  explicit Editing(const Settings& settings = {}, eng::Vec2 screen = {2400, 1080},
                   eng::Insets safe = {120, 0, 120, 0})
      : t("level2", settings, true, screen) {
    t.rt().setSafeArea(safe);
    t.frames(2);
    t.find("Mission").callOperation("paused");  // as the pause button does
    t.frames(1);
    layout = t.rt().scene().findComponent<ControlsLayout>(true);
    editor = t.rt().scene().findComponent<ControlsEditor>(true);
    editor->open(t.find("Canvas/PausePanel"));
    t.frames(1);
  }

  size_t index(const std::string& name) {
    for (size_t i = 0; i < layout->placeableCount(); ++i)
      if (layout->storeName(i) == name) return i;
    ADD_FAILURE() << "no placeable " << name;
    return 0;
  }
  eng::Rect rect(const std::string& name) { return layout->screenRectOf(index(name)); }
  eng::Vec2 middle(const std::string& name) {
    eng::Rect r = rect(name);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A finger from the middle of `name` moved by `by` pixels in steps, then lifted.
  void drag(const std::string& name, eng::Vec2 by, int steps = 4) {
    eng::Vec2 from = middle(name);
    t.press(1, from);
    for (int i = 1; i <= steps; ++i) t.move(1, from + by * (float(i) / steps));
    t.lift(1, from + by);
  }
  std::string stored(const std::string& name) {
    return t.store->getString(ControlPlacement::keyOf(name));
  }
  std::string reasonShown() { return t.at<eng::UiText>("Canvas/Controls/Editor/Reason").text; }
  bool zombiesHeld() {
    for (kit::EnemyAI* zombie : t.rt().scene().findComponents<kit::EnemyAI>(true))
      if (zombie->enabled()) return false;
    return true;
  }
  bool drawn(const std::string& text) {
    for (const eng::DrawItem& item : t.rt().gui().drawList())
      if (item.text == text) return true;
    return false;
  }

  SettingsRuntime t;
  ControlsLayout* layout = nullptr;
  ControlsEditor* editor = nullptr;
};

TEST(ControlsEditor, OpensOverTheMapsControlsAndHudAndComesBackToThePanel) {
  Editing e;
  EXPECT_FALSE(e.t.shown("Canvas/PausePanel"));
  EXPECT_TRUE(e.t.shown("Canvas/Controls/Fire"));
  EXPECT_TRUE(e.t.shown("Canvas/Gameplay/ZoomSlider"));
  EXPECT_EQ(e.reasonShown(), "DRAG A CONTROL TO MOVE IT");
  e.editor->done();
  e.t.frames(1);
  EXPECT_TRUE(e.t.shown("Canvas/PausePanel"));
  EXPECT_FALSE(e.t.shown("Canvas/Controls"));
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The map's start panel draws after the editor in scene order, and holds the zombies while up.
TEST(ControlsEditor, OverTheObjectivesPanelItsReasonShowsAndDoneLeavesPanelAndHoldAsTheyWere) {
  Editing e;
  ASSERT_TRUE(e.t.shown("Canvas/Objectives"));
  ASSERT_TRUE(e.zombiesHeld());
  e.t.frames(1);
  const std::vector<eng::DrawItem>& list = e.t.rt().gui().drawList();
  auto reason = std::find_if(list.begin(), list.end(),
                             [&](const eng::DrawItem& d) { return d.text == e.reasonShown(); });
  ASSERT_NE(reason, list.end());
  // The HUD's arrowheads toward the goal draw in the GUI passes, over every retained control,
  // as they do while playing; nothing else may lie over the line.
  for (auto over = reason + 1; over != list.end(); ++over) {
    if (over->image == "objective_marker") continue;
    EXPECT_FALSE(overlap(over->rect, reason->rect)) << "covered by " << over->image << over->text;
  }
  EXPECT_FALSE(e.drawn("OBJECTIVES"));
  // Where the panel lay over the buttons' lower edge they take the touch.
  auto& smaller = e.t.at<eng::UiButton>("Canvas/Controls/Editor/Smaller");
  eng::Rect r = smaller.screenRect();
  EXPECT_TRUE(
      smaller.receivesTouch({r.x + r.width / 2, e.t.rt().screen().y - (r.y + r.height - 2)}));
  EXPECT_TRUE(e.t.shown("Canvas/Objectives"));
  EXPECT_TRUE(e.zombiesHeld());

  e.editor->done();
  e.t.frames(2);
  EXPECT_TRUE(e.t.shown("Canvas/Objectives"));
  EXPECT_TRUE(e.drawn("OBJECTIVES"));
  EXPECT_TRUE(e.zombiesHeld());
  e.t.find("Canvas/Objectives").setActive(false);
  e.t.frames(1);
  EXPECT_FALSE(e.zombiesHeld());
}

TEST(ControlsEditor, ADragMovesTheControlWithTheFingerAndStoresItInLayoutUnits) {
  Editing e;
  eng::Rect before = e.rect("Fire");
  e.drag("Fire", {-540, 270});  // 1.35 screen pixels a reference pixel here
  eng::Rect after = e.rect("Fire");
  EXPECT_NEAR(after.x, before.x - 540, 1);
  EXPECT_NEAR(after.y, before.y + 270, 1);
  EXPECT_EQ(e.stored("Fire"), "-400 -200 100");
  EXPECT_FALSE(e.t.find("Canvas/Controls/Fire").get<ControllerGUIButton>()->isOverImage)
      << "the cover keeps the touch from the control itself";
}

TEST(ControlsEditor, SmallerAndLargerSizeTheControlTouchedLastWithinItsLimits) {
  Editing e;
  eng::Rect before = e.rect("Joystick");
  e.drag("Joystick", {300, 150});
  e.editor->larger();
  EXPECT_NEAR(e.rect("Joystick").width, before.width * 1.125f, 1);
  EXPECT_EQ(e.stored("Joystick"), "222 -111 113");
  e.editor->smaller();
  e.editor->smaller();
  e.editor->smaller();
  EXPECT_EQ(e.layout->placement(e.index("Joystick")).size, ControlPlacement::kSmallest);
  e.editor->smaller();
  EXPECT_EQ(e.reasonShown(), "JOYSTICK IS AS SMALL AS IT GOES");
}

struct Refusal {
  const char* control;
  eng::Vec2 by;
  const char* reason;
};

TEST(ControlsEditor, AMoveOntoAnotherControlOrOffTheScreenIsRefusedSayingWhy) {
  const Refusal refusals[] = {
      {"Fire", {0, 230}, "FIRE WOULD COVER ZOOM"},
      {"Fire", {300, 0}, "FIRE WOULD LEAVE THE SCREEN"},
      {"ZoomSlider", {0, -124}, "ZOOM SLIDER WOULD BE TOO CLOSE TO PREVIOUS WEAPON"},
      {"ZoomSlider", {-480, 0}, "ZOOM SLIDER WOULD COVER PAUSE"},
      {"Fire", {-270, 0}, "FIRE WOULD COVER AMMO"},
      {"Fire", {-13.5f, 0}, "FIRE WOULD BE TOO CLOSE TO AMMO"},
  };
  for (const Refusal& r : refusals) {
    Editing e;
    eng::Rect before = e.rect(r.control);
    eng::Vec2 at = e.middle(r.control);
    e.t.press(1, at);
    e.t.move(1, at + r.by);
    EXPECT_EQ(e.reasonShown(), r.reason);
    eng::Rect held = e.rect(r.control);
    EXPECT_EQ(held.x, before.x) << r.reason << ": it stays where it last could be";
    EXPECT_EQ(held.y, before.y) << r.reason;
    e.t.lift(1, at + r.by);
    EXPECT_EQ(e.stored(r.control), "") << r.reason;
  }
}

TEST(ControlsEditor, ResetPutsEveryControlBackWhereTheSceneHasIt) {
  Editing e;
  eng::Rect fire = e.rect("Fire"), stick = e.rect("Joystick");
  e.drag("Fire", {-400, 100});
  e.drag("Joystick", {200, 100});
  e.editor->reset();
  EXPECT_EQ(e.rect("Fire").x, fire.x);
  EXPECT_EQ(e.rect("Joystick").y, stick.y);
  EXPECT_EQ(e.stored("Fire"), "");
  EXPECT_EQ(e.stored("Joystick"), "");
}

TEST(ControlsEditor, LeftHandedTheControlStillFollowsTheFingerAndMirrorsBack) {
  Editing e({{"leftHanded", 1}});
  eng::Rect before = e.rect("Fire");
  e.drag("Fire", {540, 270});
  EXPECT_NEAR(e.rect("Fire").x, before.x + 540, 1);
  EXPECT_EQ(e.stored("Fire"), "-400 -200 100") << "kept as the right-handed layout's offset";
}

void expectApartAndOnScreen(ControlsLayout& layout, const std::string& shape) {
  for (size_t i = 0; i < layout.placeableCount(); ++i)
    EXPECT_EQ(layout.conflictOf(i), "") << shape << ": " << layout.storeName(i);
}

TEST(ControlsEditor, AStoredLayoutKeepsEveryControlOnTheScreenAndApartOnEveryShape) {
  for (const testing_support::Screen& s : testing_support::kScreens) {
    for (int leftHanded : {0, 1}) {
      std::string shape = std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)) +
                          (s.safe.left > 0 ? " with insets" : "") +
                          (leftHanded ? " left-handed" : "");
      SettingsRuntime t("level2", {{"leftHanded", leftHanded}}, true, {s.width, s.height});
      t.rt().setSafeArea(s.safe);
      // Placed on a wide phone: the joystick up and in, FIRE to the middle, JUMP large, the
      // weapon arrows down beside USE, and one that crowds another on narrow screens.
      t.store->setString("layout.Joystick", "260 -120 125");
      t.store->setString("layout.Fire", "-480 -40 110");
      t.store->setString("layout.Jump", "-10 -60 140");
      t.store->setString("layout.PreviousWeapon", "-300 120 100");
      t.store->setString("layout.ZoomSlider", "-500 0 100");
      t.frames(2);
      auto* layout = t.rt().scene().findComponent<ControlsLayout>(true);
      ASSERT_NE(layout, nullptr);
      expectApartAndOnScreen(*layout, shape);
      int kept = 0;
      for (size_t i = 0; i < layout->placeableCount(); ++i)
        kept += !layout->placement(i).isDefault();
      EXPECT_GE(kept, 3) << shape << ": the placements that fit are kept";
    }
  }
}

TEST(ControlPlacement, ADamagedValueReadsAsTheDefault) {
  auto store = eng::ProgressStore::inMemory();
  for (const char* text : {"", "1 2", "1 2 3 4", "a b c", "9999 0 100", "0 0 10", "0 0 500"}) {
    store->setString("layout.Fire", text);
    EXPECT_TRUE(ControlPlacement::read(*store, "Fire").isDefault()) << text;
  }
  ControlPlacement{{-12.4f, 30.6f}, 1.25f}.write(*store, "Fire");
  EXPECT_EQ(store->getString("layout.Fire"), "-12 31 125");
  EXPECT_EQ(ControlPlacement::read(*store, "Fire"), (ControlPlacement{{-12, 31}, 1.25f}));
}

}  // namespace
