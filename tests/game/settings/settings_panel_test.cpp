// The settings panel as the game's scenes carry it: opened from the main menu and from every
// pause panel, each control writing its own key, and the sound row being the sound toggle.
#include "engine/gui/controls.h"
#include "game/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include "game/controls/InputControl.h"
#include "game/state/selectionLevel.h"
#include "tests/game/settings/settings_fixture.h"
#include "tests/support/map_list.h"
#include "tests/support/test_folder.h"

namespace {

using settings_testing::Settings;
using settings_testing::SettingsRuntime;

// Ends with a slash so that a control's name can follow it; the panel itself is "Canvas/Settings".
const std::string kPanel = "Canvas/Settings/";

// Gives the menu one frame before the tap and the panel one frame after it, so both have run
// before a test looks at them. Expects MainMenu to be loaded.
SettingsRuntime& openMenuPanel(SettingsRuntime& t) {
  t.frames(1);
  t.tap("Canvas/Main/Settings");
  t.frames(1);
  return t;
}

TEST(MenuSettings, TheSettingsButtonOpensThePanelInPlaceOfTheMenuAndCloseGoesBack) {
  SettingsRuntime t("MainMenu", {}, true);
  openMenuPanel(t);
  EXPECT_TRUE(t.shown("Canvas/Settings"));
  EXPECT_FALSE(t.shown("Canvas/Main"));
  t.tap(kPanel + "HelpButton");
  EXPECT_TRUE(t.shown(kPanel + "Help"));
  // Closing the help returns to the settings, not to the menu: the panel below it stays open.
  t.tap(kPanel + "Help/Close");
  EXPECT_FALSE(t.shown(kPanel + "Help"));
  EXPECT_TRUE(t.shown("Canvas/Settings"));
  t.tap(kPanel + "Close");
  EXPECT_FALSE(t.shown("Canvas/Settings"));
  EXPECT_TRUE(t.shown("Canvas/Main"));
}

TEST(MenuSettings, TheMenusSliderSetsTheHorizontalSensitivityAndKeepsItsLogLine) {
  SettingsRuntime t("MainMenu", {}, true);
  t.frames(1);
  // The menu's slider runs from 0 to 1 over the setting's 25 to 175: 25 + 0.7 * 150 = 130. The log
  // line keeps the slider's own number, while the panel's slider works in the stored percentage.
  t.at<eng::UiSlider>("Canvas/Main/Sensitivity").setValue(0.7f);
  EXPECT_EQ(t.logCount("valuess0.7"), 1);
  EXPECT_EQ(t.store->getInt("settings.lookHorizontal"), 130);
  openMenuPanel(t);
  EXPECT_FLOAT_EQ(t.at<eng::UiSlider>(kPanel + "LookHorizontal").value, 130);
}

TEST(MenuSettings, ShownControlsTakeTheStoredValuesWithoutLoggingOrWriting) {
  Settings stored{{"lookHorizontal", 55}, {"lookVertical", 160},  {"controlSize", 60},
                  {"controlOpacity", 30}, {"invertVertical", 1},  {"leftHanded", 1},
                  {"frameCap", 30},       {"padHidesControls", 1}};
  SettingsRuntime t("MainMenu", stored, true);
  openMenuPanel(t);
  // The same scale read backwards: (55 - 25) / 150 = 0.2.
  EXPECT_FLOAT_EQ(t.at<eng::UiSlider>("Canvas/Main/Sensitivity").value, 0.2f);
  for (const char* slider : {"LookHorizontal", "LookVertical", "ControlSize", "ControlOpacity"}) {
    std::string name(slider);
    // Sliders are named like their settings except for the first letter: LookVertical shows
    // lookVertical.
    name[0] = char(std::tolower(name[0]));
    EXPECT_FLOAT_EQ(t.at<eng::UiSlider>(kPanel + slider).value, stored.at(name)) << slider;
  }
  EXPECT_EQ(t.at<eng::UiButton>(kPanel + "InvertVertical").text, "INVERT LOOK: ON");
  EXPECT_EQ(t.at<eng::UiButton>(kPanel + "LeftHanded").text, "LAYOUT: LEFT HAND");
  EXPECT_EQ(t.at<eng::UiButton>(kPanel + "FrameCap").text, "FRAME CAP: 30");
  EXPECT_EQ(t.at<eng::UiButton>(kPanel + "PadHidesControls").text, "CONTROLS: HIDE FOR PAD");
  // Giving a slider its stored value must not count as the player moving it, or opening the menu
  // would log a line and write the setting again.
  for (const std::string& line : t.log.lines()) EXPECT_NE(line.rfind("valuess", 0), 0u) << line;
  EXPECT_EQ(t.store->entries().size(), stored.size() + 1) << "only FirstTime was written";
}

// A button, the setting behind it, and the values that successive taps must store, starting from
// the default.
struct Switch {
  const char* button;
  const char* setting;
  std::vector<int> steps;
};

class MenuSwitches : public ::testing::TestWithParam<Switch> {};

TEST_P(MenuSwitches, EachTapStepsToTheNextChoiceAndWritesIt) {
  const Switch& s = GetParam();
  // The store is empty, so the first tap steps on from the default. The frame cap goes from 0 to
  // 60, then 30, then round to 0 again.
  SettingsRuntime t("MainMenu", {}, true);
  openMenuPanel(t);
  for (int value : s.steps) {
    t.tap(kPanel + s.button);
    EXPECT_EQ(t.store->getInt(std::string("settings.") + s.setting), value) << s.button;
  }
}

INSTANTIATE_TEST_SUITE_P(Panel, MenuSwitches,
                         ::testing::Values(Switch{"InvertVertical", "invertVertical", {1, 0}},
                                           Switch{"LeftHanded", "leftHanded", {1, 0}},
                                           Switch{"FrameCap", "frameCap", {60, 30, 0}},
                                           Switch{"PadHidesControls", "padHidesControls", {1, 0}}),
                         [](const auto& info) { return std::string(info.param.button); });

// The panel's row and the menu's buttons show one shared choice, so a tap on either must be seen
// in the other, in both directions.
TEST(MenuSettings, TheSoundRowIsTheMenusOwnSoundToggle) {
  SettingsRuntime t("MainMenu", {}, true);
  openMenuPanel(t);
  t.tap(kPanel + "SoundOn");
  EXPECT_TRUE(t.rt().audio().paused());
  EXPECT_EQ(t.store->getString("audio1"), "off");
  EXPECT_TRUE(t.shown(kPanel + "SoundOff"));
  EXPECT_FALSE(t.shown(kPanel + "SoundOn"));
  t.tap(kPanel + "Close");
  EXPECT_TRUE(t.shown("Canvas/Main/SoundOff")) << "the menu's buttons followed";
  t.tap("Canvas/Main/SoundOff");
  EXPECT_FALSE(t.rt().audio().paused());
  t.tap("Canvas/Main/Settings");
  EXPECT_TRUE(t.shown(kPanel + "SoundOn")) << "the row shows a choice made outside it";
}

TEST(MenuSettings, WhatEachControlWroteIsReadBackAfterARestart) {
  const testing_support::TestFolder folder("zombie-settings");
  const std::string file = folder.path() + "/progress.db";
  // Declared outside the block because both stores are opened with it.
  eng::Log storeLog;
  {
    // The block ends the first run: its runtime and the store handed to it are gone before the
    // file is opened again, so what is read below came from the disk.
    SettingsRuntime t("MainMenu", {}, true, {1280, 800}, eng::ProgressStore::open(file, storeLog));
    openMenuPanel(t);
    t.at<eng::UiSlider>(kPanel + "LookVertical").setValue(40);
    // Settings are whole numbers, so 110.4 is kept as 110.
    t.at<eng::UiSlider>(kPanel + "ControlSize").setValue(110.4f);
    t.tap(kPanel + "LeftHanded");
    t.tap(kPanel + "FrameCap");
    t.tap(kPanel + "SoundOn");
  }
  SettingsRuntime t("MainMenu", {}, true, {1280, 800}, eng::ProgressStore::open(file, storeLog));
  EXPECT_EQ(t.settings().lookVertical(), 0.4f);
  EXPECT_EQ(t.settings().get("controlSize"), 110);
  EXPECT_TRUE(t.settings().leftHanded());
  EXPECT_EQ(t.settings().frameCap(), 60);
  EXPECT_EQ(t.store->getString("audio1"), "off");
  openMenuPanel(t);
  // The stored cap has also reached the runtime, not just the reader.
  EXPECT_EQ(t.rt().frameCap(), 60);
  EXPECT_FLOAT_EQ(t.at<eng::UiSlider>(kPanel + "ControlSize").value, 110);
  EXPECT_TRUE(t.shown(kPanel + "SoundOff"));
}

// Every pause panel: the map's own one or the template, with and without a Restart of its own.
class PauseSettings : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The way a player comes: from the menu, with level 1 chosen.
    t = std::make_unique<SettingsRuntime>("MainMenu", Settings{}, true);
    // The chosen level belongs to the runtime and not to the scene, so it is set before the map
    // loads and is still there afterwards.
    selectionLevel::currentlvl(t->rt()) = 1;
    t->rt().loadNow(GetParam());
    // The map runs before it is paused; each test then starts with the pause panel just opened.
    t->frames(2);
    t->tap("Canvas/Gameplay/Pause");
    t->frames(1);
  }
  // Made in SetUp(), so every map is tested with a runtime and a store of its own.
  std::unique_ptr<SettingsRuntime> t;
  const std::string panel = "Canvas/PausePanel/Settings";
};

TEST_P(PauseSettings, TheSettingsOpenAboveEverythingThePausePanelHolds) {
  t->tap("Canvas/PausePanel/SettingsButton");
  ASSERT_TRUE(t->shown(panel));
  eng::SceneObject& pause = t->find("Canvas/PausePanel");
  // Later children lie above earlier ones, so the settings have to be the last child to cover the
  // pause panel's buttons.
  EXPECT_EQ(pause.children().back(), &t->find(panel));
  for (eng::SceneObject* button : pause.children()) {
    auto* b = button->get<eng::UiButton>();
    // Children that are not buttons, such as plain images, have no touch to check.
    if (!b) continue;
    eng::Rect r = b->screenRect();
    // The rectangle's y and the touch's y are measured from opposite edges, so the middle is
    // flipped: on a screen 800 high, a button at y 100 and 50 high is touched at 800 - 125 = 675.
    eng::Vec2 at{r.x + r.width / 2, t->rt().screen().y - (r.y + r.height / 2)};
    EXPECT_FALSE(b->receivesTouch(at)) << button->name() << " lies under the panel";
  }
  t->tap(panel + "/Close");
  EXPECT_FALSE(t->shown(panel));
  EXPECT_TRUE(t->shown("Canvas/PausePanel"));
}

TEST_P(PauseSettings, ResumingPutsTheSettingsAwayWithThePausePanel) {
  t->tap("Canvas/PausePanel/SettingsButton");
  // Resumes with the settings still open. Unless resuming closes them too, the next pause would
  // come up with the panel already over it.
  t->tap("Canvas/PausePanel/Resume");
  t->frames(1);
  t->tap("Canvas/Gameplay/Pause");
  t->frames(1);
  EXPECT_TRUE(t->shown("Canvas/PausePanel"));
  EXPECT_FALSE(t->shown(panel));
}

TEST_P(PauseSettings, ALeftHandedLayoutChosenInThePauseIsTheOneTheMapResumesWith) {
  // Both rectangles are copied before the change, as the mirrored places are worked out from them.
  eng::Rect fire = t->at<eng::ScreenImage>("Canvas/Controls/Fire").pixelRect();
  eng::Rect look = t->at<InputControl>("Player").Aiming->AreaTouch;
  t->tap("Canvas/PausePanel/SettingsButton");
  t->tap(panel + "/LeftHanded");
  t->tap("Canvas/PausePanel/Resume");
  t->frames(1);
  float w = t->rt().screen().x;
  eng::Rect now = t->at<eng::ScreenImage>("Canvas/Controls/Fire").pixelRect();
  // Mirrored about the middle of the screen, the right edge becomes the left: with a width of
  // 1280, a button at x 1000 and 200 wide moves to 80. The look area must move with the picture,
  // or touches would no longer match what is drawn.
  EXPECT_NEAR(now.x, w - fire.x - fire.width, 1e-3);
  EXPECT_NEAR(t->at<InputControl>("Player").Aiming->AreaTouch.x, w - look.x - look.width, 1e-3);
}

TEST_P(PauseSettings, TheSoundRowSwitchesTheGamesSound) {
  t->tap("Canvas/PausePanel/SettingsButton");
  t->tap(panel + "/SoundOn");
  EXPECT_TRUE(t->rt().audio().paused());
  EXPECT_EQ(t->store->getString("audio1"), "off");
  t->tap(panel + "/SoundOff");
  EXPECT_FALSE(t->rt().audio().paused());
  // Switching back on writes "on" rather than removing the key.
  EXPECT_EQ(t->store->getString("audio1"), "on");
}

// The map's name is the case's name as it stands, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Maps, PauseSettings, ::testing::ValuesIn(testing_support::everyMap()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
