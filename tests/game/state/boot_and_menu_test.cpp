// The intro and the main menu on the game's own scene files.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "tests/support/case_name.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Loads the intro but runs no frame, so the times in the tests count from its very start.
class Intro : public ::testing::Test {
 protected:
  void SetUp() override { t.rt().loadNow("splash"); }
  bool shown(const char* path) { return t.rt().scene().find(path)->activeInHierarchy(); }
  TestRuntime t;
};

TEST_F(Intro, ShowsTheZombieWithItsSoundThenTheGlassThenLoadsTheMenu) {
  // The steps add up to 3.95, 4.05, 4.55 and 4.75 seconds. The zombie and its sound come at about
  // 4, the glass has replaced it by 4.55, and the menu is loaded by 4.75.
  t.seconds(3.95f);
  EXPECT_FALSE(shown("Canvas/Zombie"));
  EXPECT_TRUE(t.audio.events().empty());
  t.seconds(0.1f);
  EXPECT_TRUE(shown("Canvas/Zombie"));
  EXPECT_EQ(t.audio.events(), std::vector<std::string>{"play intro_growl"});
  t.seconds(0.5f);
  EXPECT_FALSE(shown("Canvas/Zombie"));
  EXPECT_TRUE(shown("Canvas/Broken"));
  EXPECT_EQ(t.rt().scene().name(), "splash");
  t.seconds(0.2f);
  EXPECT_EQ(t.rt().scene().name(), "MainMenu");
}

TEST_F(Intro, PlaysAtNormalSpeedWhenAPausedMapLeftTheTimeScaleAtZero) {
  t.rt().time().setTimeScale(0);
  // SetUp() loaded the intro at normal speed, so it is loaded again with the time scale at zero.
  // If the intro did not restore the scale, its timed steps would never come due.
  t.rt().loadNow("splash");
  t.seconds(4.8f);
  EXPECT_EQ(t.rt().scene().name(), "MainMenu");
  EXPECT_EQ(t.rt().time().timeScale(), 1);
}

class Menu : public ::testing::Test {
 protected:
  // Called by each test rather than by SetUp(), so that a test can first put values in the store
  // or change the time scale.
  void start() {
    t.rt().loadNow("MainMenu");
    t.frames(1);
  }
  eng::SceneObject* at(const char* path) { return t.rt().scene().find(path); }
  bool shown(const char* path) { return at(path)->activeInHierarchy(); }
  // The key is held for two frames and released for two, so each call is one separate press and
  // the next is seen as new.
  void pressBack() {
    t.rt().input().setKey("Escape", true);
    t.frames(2);
    t.rt().input().setKey("Escape", false);
    t.frames(2);
  }
  TestRuntime t;
};

TEST_F(Menu, TheFirstRunShowsTheImageOnceAndTheSkipButtonAfterTenSeconds) {
  start();
  EXPECT_EQ(t.logCount("sdfdkkkkkkkk"), 1);
  EXPECT_EQ(t.store->getInt("FirstTime"), 1);
  EXPECT_TRUE(shown("Canvas/FirstRun"));
  EXPECT_FALSE(shown("Canvas/Skip"));
  // With the step below this puts the button's arrival on either side of ten seconds: absent at
  // about 9.9, there at about 10.1.
  t.seconds(9.9f);
  EXPECT_FALSE(shown("Canvas/Skip"));
  t.seconds(0.2f);
  EXPECT_TRUE(shown("Canvas/Skip"));
  at("Canvas/Skip")->get<eng::UiButton>()->tap();
  EXPECT_FALSE(shown("Canvas/FirstRun"));
  EXPECT_FALSE(shown("Canvas/Skip"));

  start();  // the menu again, in the same run
  EXPECT_EQ(t.logCount("sdfdkkkkkkkk"), 1);
  EXPECT_FALSE(shown("Canvas/FirstRun"));
  // Longer than the ten seconds, so a timer started by mistake on a later visit would be caught.
  t.seconds(11);
  EXPECT_FALSE(shown("Canvas/Skip"));
}

// Each control in the picture has its word, drawn over the picture and gone with it.
TEST_F(Menu, TheFirstRunPictureNamesEachControlItShows) {
  start();
  // Reads the draw list of the latest frame, so a frame has to run after a change before calling
  // it again.
  auto words = [&] {
    std::vector<std::string> texts;
    for (const eng::DrawItem& item : t.rt().gui().drawList())
      if (item.kind == eng::DrawItem::Kind::Label) texts.push_back(item.text);
    return texts;
  };
  t.frames(1);
  std::vector<std::string> shown = words();
  for (const char* word : {"MOVE", "LOOK", "FIRE"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), word), shown.end()) << word;
  // The skip button appears only after ten seconds, and tapping it is what puts the picture away.
  t.seconds(10.1f);
  at("Canvas/Skip")->get<eng::UiButton>()->tap();
  t.frames(1);
  shown = words();
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "MOVE"), shown.end());
}

// The line about keys and the mouse is for a computer's player: a phone's first run has none.
TEST_F(Menu, TheFirstRunTellsOfKeysAndTheMouseOnlyOnAComputer) {
  for (bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "computer");
    t.host.phone = phone;
    // The first pass marks the first run as done in the shared store; without this reset the
    // second pass would show no picture at all.
    t.store->setInt("FirstTime", 0);
    start();
    t.frames(1);
    bool told = false;
    for (const eng::DrawItem& item : t.rt().gui().drawList())
      told |= item.text.starts_with("On a computer:");
    EXPECT_TRUE(shown("Canvas/FirstRun"));
    EXPECT_EQ(told, !phone);
  }
}

TEST_F(Menu, TheMenuSetsTheTimeScaleToOneAndKeepsTheScreenAwake) {
  t.rt().time().setTimeScale(0);
  start();
  EXPECT_EQ(t.rt().time().timeScale(), 1);
  EXPECT_TRUE(t.rt().keepingAwake());
}

// QuitAds flips between 0 and 1 at each press, and the marker is logged when it returns to 0. From
// an empty store three presses give 1, 0, 1, and the running count of markers is 0, 1, 1.
TEST_F(Menu, EverySecondBackPressEmitsTheMarkerAndEveryPressShowsTheQuitPanel) {
  start();
  std::vector<int> counter;
  std::vector<int> markers;
  for (int press = 0; press < 3; ++press) {
    pressBack();
    counter.push_back(t.store->getInt("QuitAds"));
    markers.push_back(t.logCount("HEYZAP"));
    EXPECT_TRUE(shown("Canvas/Quit"));
    EXPECT_FALSE(shown("Canvas/Main"));
  }
  EXPECT_EQ(counter, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(markers, (std::vector<int>{0, 1, 1}));

  at("Canvas/Quit/No")->get<eng::UiButton>()->tap();
  EXPECT_TRUE(shown("Canvas/Main"));
  EXPECT_FALSE(shown("Canvas/Quit"));
}

TEST_F(Menu, ACounterLeftAtOneByAnEarlierRunMakesTheFirstPressEmitTheMarker) {
  // The counter is kept in the store, so an odd number of presses carries over into the next run.
  t.store->setInt("QuitAds", 1);
  start();
  pressBack();
  EXPECT_EQ(t.logCount("HEYZAP"), 1);
  EXPECT_EQ(t.store->getInt("QuitAds"), 0);
}

TEST_F(Menu, TheSliderLogsItsValueInTheGeneralFormat) {
  start();
  auto* slider = at("Canvas/Main/Sensitivity")->get<eng::UiSlider>();
  slider->setValue(0.25f);
  slider->setValue(1.0f);
  EXPECT_EQ(t.logCount("valuess0.25"), 1);
  // A whole number is logged without a decimal part: 1.0 gives "valuess1".
  EXPECT_EQ(t.logCount("valuess1"), 1);
}

struct Route {
  const char* button;
  const char* scene;
};

// Menu is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class MenuRoutes : public Menu, public ::testing::WithParamInterface<Route> {};

TEST_P(MenuRoutes, AMenuButtonLoadsItsSceneAtTheEndOfTheFrame) {
  start();
  at(GetParam().button)->get<eng::UiButton>()->tap();
  // The tap only asks for the scene. The menu stays loaded until the frame ends, so the button's
  // own code does not lose its scene while running.
  EXPECT_EQ(t.rt().scene().name(), "MainMenu");
  t.frames(1);
  EXPECT_EQ(t.rt().scene().name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuRoutes,
                         ::testing::Values(Route{"Canvas/Main/Play", "mymainmenu"},
                                           Route{"Canvas/Main/FinalEpisode", "Level7"}),
                         [](const auto& info) {
                           // The button's path has slashes, which GoogleTest does not allow in a
                           // case's name.
                           return testing_support::caseName(info.param.button);
                         });

TEST_F(Menu, TheQuitPanelsOtherButtonsChangeNothing) {
  start();
  pressBack();
  for (const char* b : {"Canvas/Quit/Yes", "Canvas/Quit/RateUs", "Canvas/Quit/MoreGames"})
    at(b)->get<eng::UiButton>()->tap();
  // A scene change would take effect at the end of a frame, so one has to run before the name is
  // checked.
  t.frames(1);
  EXPECT_EQ(t.rt().scene().name(), "MainMenu");
  EXPECT_TRUE(shown("Canvas/Quit"));
}

}  // namespace
