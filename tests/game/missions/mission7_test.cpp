// The final episode's controller on a small map (tests/game/missions/episode_data): the keys it
// resets, the waves the notes release, the fourth note the named zombies guard, the win panel
// that pauses nothing, the points label that is always drawn, and the panels' operations.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/store/progress_store.h"
#include "game/missions/mission7.h"
#include "kit/player.h"
#include "tests/game/missions/two_leaves.h"
#include "tests/support/test_runtime.h"

namespace {

// Runs mission7 on its own map, where the `paper` count releases the waves and the removal of
// these seven zombies brings out the fourth note. The controller looks at both in every frame, the
// waves first, and an error at one step keeps the later ones from running. Tests move it along by
// writing the count, removing zombies or walking the visitor into the note, and by calling its
// panel operations directly. The results are read from the scene, the store, the log and the draw
// list.
const char* const kNamed[] = {"zom11", "zom12", "zom13", "zom14", "zom15", "zom16", "zom17"};

class EpisodeTest : public ::testing::Test {
 protected:
  EpisodeTest() : k(testing_support::gameData() + "/tests/game/missions/episode_data") {}

  // No level is chosen here. The controller's start sets `paper` and `points` to 0, so tests write
  // them after this call unless the reset itself is under test.
  void start() {
    k.rt().loadNow("Level7");
    k.frames(1);
  }

  eng::SceneObject& at(const std::string& path) { return *k.rt().scene().find(path); }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  mission7& mission() { return *at("Mission").get<mission7>(); }
  int key(const std::string& name) { return k.store->getInt(name); }
  // The kit removes a killed zombie at the end of the frame; the controller sees it gone in
  // the frame after.
  void killNamed() {
    for (const char* name : kNamed) at(std::string("Named/") + name).remove();
    k.frames(2);
  }
  // Sets the count outright and gives the controller one frame at it; no note is taken in the
  // scene.
  void notes(int count) {
    k.store->setInt("paper", count);
    k.frames(1);
  }
  // The visitor walks into the fourth note's volume, waits, and walks out again.
  void visitTheFourthNote() {
    // The frames at each place let the volume register the visitor going in and then out, so a
    // second visit is a new entry.
    at("Visitor").setWorldPosition({10, 1, 0});
    k.frames(4);
    at("Visitor").setWorldPosition({0, 1, -10});
    k.frames(4);
  }
  // Returns the text of every label drawn; comparing the whole list also catches a label drawn
  // twice.
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const eng::DrawItem& item : k.rt().gui().drawList())
      if (item.kind == eng::DrawItem::Kind::Label) out.push_back(item.text);
    return out;
  }

  testing_support::TestRuntime k;
};

TEST_F(EpisodeTest, ItsStartResetsTheEpisodesKeysAndNothingElse) {
  // The list holds two keys more than the episode resets: showpoints and zombie must keep their 4,
  // although mode 1's controller clears both.
  for (const char* name : {"zombie3", "paper", "hide", "hide2", "points", "showpoints", "zombie"})
    k.store->setInt(name, 4);
  start();
  for (const char* name : {"zombie3", "paper", "hide", "hide2", "points"})
    EXPECT_EQ(key(name), 0) << name;
  EXPECT_EQ(key("showpoints"), 4);
  EXPECT_EQ(key("zombie"), 4);
  EXPECT_EQ(at("Player").worldPosition(), eng::Vec3(3, 0, 4)) << "the player stays put";
}

// `notes` is the count reached in the end, raised one at a time, and `waves` what must be out by
// then.
struct Released {
  int notes;
  std::vector<bool> waves;  // wave1, wave2, wave3 shown
};

class EpisodeNotes : public EpisodeTest, public ::testing::WithParamInterface<Released> {};

TEST_P(EpisodeNotes, EachNoteReleasesTheNextWaveAndTheEarlierOnesStayOut) {
  start();
  // Each count gets its own frame because a wave is released at its exact count: three notes pass
  // through 1, 2 and 3. With 0 the loop does not run.
  for (int n = 1; n <= GetParam().notes; ++n) notes(n);
  for (int w = 0; w < 3; ++w)
    EXPECT_EQ(shown("Waves/Wave" + std::to_string(w + 1)), GetParam().waves[w]) << "wave " << w + 1;
  EXPECT_FALSE(shown("Paper4")) << "the named zombies still stand";
  EXPECT_FALSE(shown("Canvas/WinPanel"));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, EpisodeNotes,
    ::testing::Values(Released{0, {false, false, false}}, Released{1, {true, false, false}},
                      Released{2, {true, true, false}}, Released{3, {true, true, true}}),
    [](const auto& info) { return std::to_string(info.param.notes) + "Notes"; });

TEST_F(EpisodeTest, ANoteCountJumpingPastAWaveReleasesOnlyTheWaveOfTheCount) {
  start();
  // The count goes from 0 to 2 with no frame at 1, so the condition for the first wave is not met.
  notes(2);
  EXPECT_FALSE(shown("Waves/Wave1"));
  EXPECT_TRUE(shown("Waves/Wave2"));
}

class EpisodeGuards : public EpisodeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EpisodeGuards, TheFourthNoteComesOutOnlyWhenTheLastNamedZombieIsGone) {
  start();
  std::string last = std::string("Named/") + GetParam();
  // Every named zombie takes a turn as the last one, so a zombie left out of the controller's
  // condition would fail its own case.
  for (const char* name : kNamed)
    if (std::string("Named/") + name != last) at(std::string("Named/") + name).remove();
  k.frames(2);
  EXPECT_FALSE(shown("Paper4"));
  at(last).remove();
  k.frames(2);
  EXPECT_TRUE(shown("Paper4"));
}

INSTANTIATE_TEST_SUITE_P(Named, EpisodeGuards, ::testing::ValuesIn(kNamed),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(EpisodeTest, AHiddenNamedZombieIsNotGoneButAnUnassignedOneIs) {
  start();
  for (const char* name : kNamed)
    if (std::string(name) != "zom14") at(std::string("Named/") + name).remove();
  // A hidden zombie is still in the scene, so the reference to it still counts as standing.
  at("Named/zom14").setActive(false);
  k.frames(2);
  EXPECT_FALSE(shown("Paper4"));
  // An empty zombie reference counts as gone and logs no failure here, whereas an empty wave
  // reference stops the frame.
  mission().zom14 = {};
  k.frames(1);
  EXPECT_TRUE(shown("Paper4"));
}

TEST_F(EpisodeTest, TheFourthNoteTakenFirstCountsOneReleasesTheFirstWaveAndStaysTaken) {
  start();
  killNamed();
  ASSERT_TRUE(shown("Paper4"));
  // The count was 0, so this note makes it 1: enough for the first wave, and short of the 4 that
  // the win panel needs.
  visitTheFourthNote();
  EXPECT_EQ(key("paper"), 1);
  EXPECT_TRUE(shown("Waves/Wave1"));
  EXPECT_FALSE(shown("Canvas/WinPanel"));
  EXPECT_TRUE(shown("Paper4")) << "the holder is shown every frame";
  EXPECT_FALSE(shown("Paper4/Note")) << "the note itself stays taken";
  // The holder is shown again every frame but the note inside stays inactive, so a second visit
  // leaves the count at 1.
  visitTheFourthNote();
  EXPECT_EQ(key("paper"), 1);
}

TEST_F(EpisodeTest, TheFourthNoteShowsTheWinPanelWithoutPausingOrWritingAKey) {
  start();
  // Three notes first, so that the visit to the fourth makes the count 4.
  notes(3);
  killNamed();
  visitTheFourthNote();
  EXPECT_EQ(key("paper"), 4);
  EXPECT_TRUE(shown("Canvas/WinPanel"));
  // The copy is taken with the panel already up. Comparing names and values after five more frames
  // catches a new key as well as a changed one.
  std::map<std::string, int> before;
  for (const auto& [name, value] : k.store->entries()) before[name] = k.store->getInt(name);
  k.frames(5);
  std::map<std::string, int> after;
  for (const auto& [name, value] : k.store->entries()) after[name] = k.store->getInt(name);
  EXPECT_EQ(after, before);
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 1);
  EXPECT_TRUE(shown("Canvas/Controls")) << "play goes on behind the panel";
}

TEST_F(EpisodeTest, AMissingWaveStopsTheFrameAtThatStep) {
  start();
  mission().wave1 = {};
  // A count of 1 calls for the missing wave in the same frames in which the zombies are found
  // gone. Paper4 staying hidden shows that the wave step runs before the note step.
  k.store->setInt("paper", 1);
  killNamed();
  EXPECT_FALSE(shown("Paper4"));
  // killNamed() runs two frames and the failing step may log in both, so the count is a lower
  // bound.
  EXPECT_GE(k.logCount("error: Mission: mission7.wave1 is missing"), 1);
}

TEST_F(EpisodeTest, ThePointsLabelIsScaledAndDrawnInEveryState) {
  k.rt().setScreen({1920, 1200});
  start();
  k.store->setInt("points", 30);
  // In mode 1 this value removes the label; here it must make no difference.
  k.store->setInt("showpoints", 1);
  k.frames(1);
  const eng::DrawItem* label = nullptr;
  for (const eng::DrawItem& item : k.rt().gui().drawList())
    if (item.text == "Points :30") label = &item;
  ASSERT_NE(label, nullptr) << "it does not look at showpoints";
  EXPECT_EQ(label->rect, (eng::Rect{151, 76, 300, 60}));
  mission().paused();
  k.frames(1);
  EXPECT_EQ(labels(), std::vector<std::string>{"Points :30"}) << "paused";
  // Resumed first, so that the last check is about death alone and not about the pause.
  mission().resumed();
  at("Player").get<kit::Player>()->damage(500);
  k.frames(1);
  EXPECT_TRUE(shown("Canvas/LosePanel"));
  EXPECT_EQ(labels(), std::vector<std::string>{"Points :30"}) << "after the player's death";
}

TEST_F(EpisodeTest, PauseAndResumeOnlySwitchThePanelAndTheTimeScale) {
  start();
  mission().paused();
  EXPECT_TRUE(shown("Canvas/PausePanel"));
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0);
  // Unlike in mode 1, the controls stay on screen during the pause.
  EXPECT_TRUE(shown("Canvas/Controls"));
  mission().resumed();
  EXPECT_FALSE(shown("Canvas/PausePanel"));
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 1);
  EXPECT_EQ(key("showpoints"), 0);
  EXPECT_EQ(key("PausedAds"), 0) << "no ad counter here";
}

// One way out of the episode, with the scene it leads to and the total expected from 100 and 40
// points: 140 if the points are added, 100 if not.
struct Leaving {
  void (mission7::*operation)();
  const char* scene;
  int total;
};

class EpisodeLeaving : public EpisodeTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(EpisodeLeaving, OnlyHomeAddsThePointsToTheTotal) {
  start();
  k.store->setInt("totalpoints", 100);
  k.store->setInt("points", 40);
  (mission().*GetParam().operation)();
  k.frames(1);
  EXPECT_EQ(k.rt().scene().name(), GetParam().scene);
  EXPECT_EQ(key("totalpoints"), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Operations, EpisodeLeaving,
                         ::testing::Values(Leaving{&mission7::home, "MainMenu", 140},
                                           Leaving{&mission7::nextt, "Level8", 100},
                                           Leaving{&mission7::restart, "Level7", 100}),
                         [](const auto& info) { return std::string(info.param.scene); });

using TwoLeaves = testing_support::TwoLeaves<mission7>;

class EpisodeLeavesOnce : public EpisodeTest, public ::testing::WithParamInterface<TwoLeaves> {};

TEST_P(EpisodeLeavesOnce, TheSecondLeaveInOneMapPaysNothingAndKeepsTheFirstScene) {
  start();
  testing_support::expectOnlyTheFirstLeaveCounts(k, mission(), GetParam());
}

// The first operation decides both results. In NextThenHome nextt adds nothing and the later home
// is ignored, so the total stays at 100, where the same pair in mode 1 gives 140.
INSTANTIATE_TEST_SUITE_P(
    Pairs, EpisodeLeavesOnce,
    ::testing::Values(TwoLeaves{"HomeTwice", &mission7::home, &mission7::home, "MainMenu", 140},
                      TwoLeaves{"HomeThenNext", &mission7::home, &mission7::nextt, "MainMenu", 140},
                      TwoLeaves{"NextThenHome", &mission7::nextt, &mission7::home, "Level8", 100},
                      TwoLeaves{"RestartThenHome", &mission7::restart, &mission7::home, "Level7",
                                100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EpisodeTest, HomeStopsTheTotalAtTheLargestInsteadOfTurningNegative) {
  start();
  k.store->setInt("totalpoints", INT_MAX - 30);
  k.store->setInt("points", 40);
  mission().home();
  // Read without running a frame: home() writes the total before the scene changes.
  EXPECT_EQ(key("totalpoints"), INT_MAX);
}

TEST_F(EpisodeTest, ARestartedEpisodeStartsAgainFromNoNotes) {
  start();
  notes(2);
  k.store->setInt("points", 40);
  mission().restart();
  // The first frame loads the map again and the second runs its start, so both the keys and the
  // waves begin anew.
  k.frames(2);
  EXPECT_EQ(key("paper"), 0);
  EXPECT_EQ(key("points"), 0);
  EXPECT_FALSE(shown("Waves/Wave1"));
  EXPECT_FALSE(shown("Waves/Wave2"));
}

}  // namespace
