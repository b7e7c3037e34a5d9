// The two sound toggles: the stored choice applied at scene start, the two buttons, and the
// choice carried across scene loads and launches. The main menu carries `sounds`; both classes
// are also tried on a scene built in code.
#include <gtest/gtest.h>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "game/audio/SoundMute.h"
#include "game/audio/sounds.h"
#include "tests/support/test_folder.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Runs the same tests on both classes, so each must keep the same member names: soundON, soundOFF,
// audio2, checkaudio and the two audiolistener operations.
template <class Toggle>
class SoundToggleOnItsOwn : public ::testing::Test {
 protected:
  void start() {
    // Loading the scene afresh drops the objects of an earlier start(), so one test can start
    // several times on the same runtime.
    t.rt().loadNow("empty");
    on = t.rt().scene().create("On");
    off = t.rt().scene().create("Off");
    toggle = t.rt().scene().create("Toggle")->add<Toggle>();
    toggle->soundON = on;
    toggle->soundOFF = off;
    // The frame comes last, so the toggle's first frame finds both objects already set.
    t.frames(1);
  }
  // The runtime's own state and the test's audio output must agree. This and unmuted() are not
  // opposites: if just one of the two were paused, both would be false.
  bool muted() { return t.rt().audio().paused() && t.audio.paused(); }
  bool unmuted() { return !t.rt().audio().paused() && !t.audio.paused(); }

  TestRuntime t{testing_support::fixtureData("engine")};
  eng::SceneObject* on = nullptr;
  eng::SceneObject* off = nullptr;
  Toggle* toggle = nullptr;
};

using Toggles = ::testing::Types<sounds, SoundMute>;
TYPED_TEST_SUITE(SoundToggleOnItsOwn, Toggles);

TYPED_TEST(SoundToggleOnItsOwn, OnlyTheExactWordOffMutesAtSceneStart) {
  // The runtime and its pause last through the whole loop, so the order counts. "on" straight
  // after "off" shows that a start also lifts a pause left by the one before. "off " with a
  // trailing space does not mute.
  for (const char* stored : {"", "off", "on", "Off", "OFF", "off ", "off"}) {
    bool mutes = std::string(stored) == "off";
    this->t.store->setString("audio1", stored);
    this->start();
    EXPECT_EQ(this->muted(), mutes) << '"' << stored << '"';
    EXPECT_EQ(this->unmuted(), !mutes) << '"' << stored << '"';
    EXPECT_EQ(this->on->activeSelf(), !mutes) << '"' << stored << '"';
    EXPECT_EQ(this->off->activeSelf(), mutes) << '"' << stored << '"';
    // Despite the name, checkaudio is true when sound is off.
    EXPECT_EQ(TypeParam::checkaudio(this->t.rt()), mutes) << '"' << stored << '"';
    EXPECT_EQ(this->toggle->audio2, stored);
  }
}

TYPED_TEST(SoundToggleOnItsOwn, MutingTwiceLeavesWhatMutingOnceLeft) {
  this->start();
  // The second press must not flip the sound back on: the operation sets a state, it does not
  // switch between two.
  for (int press = 0; press < 2; ++press) {
    this->toggle->audiolistenerMUTe();
    EXPECT_TRUE(this->muted());
    EXPECT_FALSE(this->on->activeSelf());
    EXPECT_TRUE(this->off->activeSelf());
    EXPECT_EQ(this->t.store->getString("audio1"), "off");
  }
  // One call undoes both presses, so mutes are not counted.
  this->toggle->audiolistenerON();
  EXPECT_TRUE(this->unmuted());
  EXPECT_TRUE(this->on->activeSelf());
  EXPECT_FALSE(this->off->activeSelf());
  EXPECT_EQ(this->t.store->getString("audio1"), "on");
}

TEST(SoundToggles, EachClassKeepsItsOwnFlag) {
  TestRuntime t{testing_support::fixtureData("engine")};
  t.store->setString("audio1", "off");
  t.rt().loadNow("empty");
  t.rt().scene().create("Toggle")->add<sounds>();
  t.frames(1);
  EXPECT_TRUE(sounds::checkaudio(t.rt()));
  // Both classes read the same stored key, but the flag belongs to the class whose toggle has run
  // in this runtime, and no SoundMute has.
  EXPECT_FALSE(SoundMute::checkaudio(t.rt()));
}

class MenuSound : public ::testing::Test {
 protected:
  // The runtime is a parameter because the restart test needs two of them, one after the other.
  void start(TestRuntime& r) {
    r.rt().loadNow("MainMenu");
    r.frames(1);
  }
  void tap(TestRuntime& r, const char* path) {
    r.rt().scene().find(path)->get<eng::UiButton>()->tap();
  }
  bool shown(TestRuntime& r, const char* path) {
    // Unlike activeSelf, this is false as well when a parent is switched off, so it tells what the
    // player can see.
    return r.rt().scene().find(path)->activeInHierarchy();
  }
};

TEST_F(MenuSound, AFreshInstallationPlaysSoundAndOffersToMute) {
  TestRuntime t;
  start(t);
  EXPECT_FALSE(t.rt().audio().paused());
  EXPECT_TRUE(shown(t, "Canvas/Main/SoundOn"));
  EXPECT_FALSE(shown(t, "Canvas/Main/SoundOff"));
}

TEST_F(MenuSound, AMutedChoiceHoldsInTheNextSceneThatCarriesAToggle) {
  TestRuntime t;
  start(t);
  // SoundOn is the button on show while sound plays, so tapping it mutes; SoundOff further down
  // does the reverse.
  tap(t, "Canvas/Main/SoundOn");
  t.rt().loadNow("splash");  // carries no toggle: the pause simply stays
  t.frames(1);
  EXPECT_TRUE(t.rt().audio().paused());
  start(t);
  EXPECT_TRUE(t.rt().audio().paused());
  EXPECT_FALSE(shown(t, "Canvas/Main/SoundOn"));
  EXPECT_TRUE(shown(t, "Canvas/Main/SoundOff"));
  tap(t, "Canvas/Main/SoundOff");
  EXPECT_FALSE(t.rt().audio().paused());
  EXPECT_TRUE(shown(t, "Canvas/Main/SoundOn"));
}

TEST_F(MenuSound, AfterARestartSoundPlaysUntilTheFirstSceneWithAToggleMutesIt) {
  // The folder and the log are declared before the runtimes, so they outlive both stores that use
  // them.
  const testing_support::TestFolder folder("zombie-sound");
  const std::string file = folder.path() + "/progress.db";
  eng::Log storeLog;
  {
    // The inner scope ends the first runtime before the second opens the same file, as a restart
    // would.
    TestRuntime first(testing_support::gameData(), eng::ProgressStore::open(file, storeLog));
    start(first);
    tap(first, "Canvas/Main/SoundOn");
  }
  TestRuntime second(testing_support::gameData(), eng::ProgressStore::open(file, storeLog));
  second.rt().loadNow("splash");
  second.frames(1);
  // The stored "off" is already in the file, yet nothing applies it until a scene brings a toggle.
  EXPECT_FALSE(second.rt().audio().paused());
  start(second);
  EXPECT_TRUE(second.rt().audio().paused());
  EXPECT_TRUE(shown(second, "Canvas/Main/SoundOff"));
}

}  // namespace
