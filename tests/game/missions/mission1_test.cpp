// Mode 1's mission controller on a small map (tests/game/missions/data): the start by level,
// the spawn timers, the scripted releases, the win, the points label, the panels' operations
// with their keys and ad markers, and the player's death handler.
#include <gtest/gtest.h>

#include <climits>

#include "engine/gui/controls.h"
#include "engine/store/progress_store.h"
#include "game/missions/PlayerPanels.h"
#include "game/missions/mission1.h"
#include "game/state/selectionLevel.h"
#include "kit/player.h"
#include "tests/game/missions/two_leaves.h"
#include "tests/support/test_runtime.h"

namespace {

// Loads the small map with a chosen level, then changes store keys, scene objects or hit points
// and runs frames so that the controller reacts. The results are read back from the scene, the
// store, the log and the gui's draw list. The controller's start resets several keys, so a test
// that needs points or notes writes them after start(). Panel operations are called directly and
// show their effect at once, while a change of scene needs a further frame.
class MissionTest : public ::testing::Test {
 protected:
  MissionTest() : k(testing_support::gameData() + "/tests/game/missions/data") {}

  void start(int level) {
    selectionLevel::currentlvl(k.rt()) = level;
    k.rt().loadNow("map");
    // The controller's start runs in this frame and not in loadNow(): the tests that clear a
    // reference or the spawn points between the two rely on that.
    k.frames(1);
  }

  // The result of find() is dereferenced unchecked, so the path must exist; a zombie already
  // removed cannot be asked for here.
  eng::SceneObject& at(const std::string& path) { return *k.rt().scene().find(path); }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  mission1& mission() { return *at("Mission").get<mission1>(); }
  kit::Player& player() { return *at("Player").get<kit::Player>(); }
  int key(const std::string& name) { return k.store->getInt(name); }
  // Adds one for every object of that name in the scene's ordered list; spawned copies share a
  // name, so a path could not count them.
  int count(const std::string& name) {
    int n = 0;
    for (eng::SceneObject* o : k.rt().scene().ordered()) n += o->name() == name;
    return n;
  }
  // Named zombies leave the scene as the kit removes a killed enemy: at the end of the frame,
  // so the controller finds them gone in the frame after.
  void kill(std::initializer_list<const char*> names) {
    for (const char* name : names) at(std::string("Named/") + name).remove();
    k.frames(2);
  }
  // Keeps the ad lines in the order they were logged, so a test can check the alternation as well
  // as the number.
  std::vector<std::string> markers() {
    std::vector<std::string> out;
    for (const std::string& line : k.log.lines())
      if (line == "ADMOB" || line == "HEYZAP" || line == "FAILADS") out.push_back(line);
    return out;
  }

  // The store outlives a change of map, which lets a test call start() twice and see the total
  // carried over.
  testing_support::TestRuntime k;
};

class MissionLevels : public MissionTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissionLevels, ReleasesOnlyTheLevelsGroupAndPlacesThePlayerAtItsStart) {
  int level = GetParam();
  start(level);
  for (int g = 1; g <= 4; ++g)
    EXPECT_EQ(shown("Groups/G" + std::to_string(g)), g == level) << "group " << g;
  // The map's start points have the level as their x, so level 3 expects (3, 0, 0).
  EXPECT_EQ(at("Player").worldPosition(), eng::Vec3(level, 0, 0));
  // Four seconds is longer than the three-second spawn period, so a running timer would have
  // ticked once.
  k.seconds(4);
  EXPECT_EQ(count("Spawned") + count("Pack"), 0) << "no spawning below level 5";
  EXPECT_TRUE(shown("Notes"));
}

INSTANTIATE_TEST_SUITE_P(Levels, MissionLevels, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(MissionTest, ResetsTheMapsKeysAtItsStart) {
  // Values other than zero are written before the load, so the zeros below can only come from the
  // start.
  for (const char* name : {"zombie", "paper", "hide", "points", "showpoints"})
    k.store->setInt(name, 4);
  start(1);
  for (const char* name : {"zombie", "paper", "hide", "points", "showpoints"})
    EXPECT_EQ(key(name), 0) << name;
  EXPECT_TRUE(k.rt().keepingAwake());
}

TEST_F(MissionTest, OutsideTheLevelsNothingIsReleasedAndThePlayerStaysPut) {
  start(7);
  for (int g = 1; g <= 4; ++g) EXPECT_FALSE(shown("Groups/G" + std::to_string(g)));
  // A start point for level 7 would follow the pattern (7, 0, 0); the z of 7 shows that the player
  // was not moved.
  EXPECT_EQ(at("Player").worldPosition(), eng::Vec3(7, 0, 7));
  k.seconds(4);
  EXPECT_EQ(count("Spawned"), 0);
  k.store->setInt("paper", 1);
  kill({"zom1", "zom2", "zom3", "zom5", "zom9"});
  EXPECT_TRUE(shown("Canvas/WinPanel"));
  // The win still shows its panel, but no key of any level may be written, so the whole store is
  // searched by prefix.
  for (const auto& [name, value] : k.store->entries())
    EXPECT_FALSE(name.starts_with("levelComplete")) << name;
}

TEST_F(MissionTest, LevelFiveSpawnsAZombieAndAPackEveryThreeSecondsWhileNotPaused) {
  start(5);
  EXPECT_FALSE(shown("Notes"));
  k.seconds(2.9f);
  EXPECT_EQ(count("Spawned"), 0);
  k.seconds(0.2f);
  EXPECT_EQ(count("Spawned"), 1);
  EXPECT_EQ(count("Pack"), 1);
  mission().paused();
  k.seconds(10);
  EXPECT_EQ(count("Spawned"), 1);
  // The pause falls 3.1 seconds into play and its ten seconds do not count. Another 2.7 make 5.8,
  // short of the tick at 6; 0.4 more make 6.2 and pass it.
  mission().resumed();
  k.seconds(2.7f);
  EXPECT_EQ(count("Spawned"), 1);
  k.seconds(0.4f);
  EXPECT_EQ(count("Spawned"), 2);
  EXPECT_EQ(count("Pack"), 2);
  for (eng::SceneObject* o : k.rt().scene().ordered()) {
    if (o->name() != "Spawned") continue;
    EXPECT_EQ(std::abs(o->worldPosition().x), 10) << "at a spawn point";
  }
}

TEST_F(MissionTest, ASpawnTickWithADeadPlayerShowsTheLosePanelAndStopsBothTimers) {
  start(5);
  k.seconds(3.1f);
  // Written directly because damage() would run the death handler, which sets the time scale to 0
  // and so would hide what the tick itself does.
  player().hitPoints = 0;
  k.seconds(3);
  EXPECT_TRUE(shown("Canvas/LosePanel"));
  EXPECT_EQ(markers(), std::vector<std::string>{"FAILADS"});
  EXPECT_EQ(count("Spawned"), 2) << "the tick that fails still spawns";
  // The number of packs is taken as found and only has to stay the same; nine seconds would hold
  // three more ticks.
  int packs = count("Pack");
  k.seconds(9);
  EXPECT_EQ(count("Spawned"), 2);
  EXPECT_EQ(count("Pack"), packs);
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 1) << "the tick does not pause";
}

TEST_F(MissionTest, WithoutSpawnPointsTheTicksCreateNothing) {
  selectionLevel::currentlvl(k.rt()) = 5;
  k.rt().loadNow("map");
  // Cleared after the load and before the first frame, which is why start() is not used. Seven
  // seconds cover the ticks at 3 and 6.
  mission().spawnPoints.clear();
  k.seconds(7);
  EXPECT_EQ(count("Spawned") + count("Pack"), 0);
}

TEST_F(MissionTest, TheFirstTwoZombiesGoneReleaseTheThirdOnce) {
  start(1);
  kill({"zom1"});
  EXPECT_FALSE(shown("Named/zom3"));
  kill({"zom2"});
  EXPECT_TRUE(shown("Named/zom3"));
  EXPECT_EQ(key("zombie"), 1);
  // Hidden by hand while zom1 and zom2 are still gone: a release repeated every frame would bring
  // it back.
  at("Named/zom3").setActive(false);
  k.frames(3);
  EXPECT_FALSE(shown("Named/zom3")) << "once per map run";
}

TEST_F(MissionTest, TheNoteSignalReleasesZom9) {
  start(1);
  k.store->setInt("hide", 1);
  k.frames(1);
  EXPECT_TRUE(shown("Named/zom9"));
  // The controller clears the signal in the frame that acts on it.
  EXPECT_EQ(key("hide"), 0);
}

TEST_F(MissionTest, TwoNotesCannotWin) {
  start(1);
  // The same five removals with a count of 1 do win in the level 7 test, so the count of 2 is what
  // prevents it here.
  k.store->setInt("paper", 2);
  kill({"zom1", "zom2", "zom3", "zom5", "zom9"});
  EXPECT_FALSE(shown("Canvas/WinPanel"));
}

TEST_F(MissionTest, WinningLevelThreeOpensTheNextLevelOnce) {
  start(3);
  // The win needs all five named zombies out of the scene; zom3 and zom9 are still in it, so
  // taking the note is not enough yet.
  kill({"zom1", "zom2", "zom5"});
  k.store->setInt("paper", 1);
  k.frames(1);
  EXPECT_FALSE(shown("Canvas/WinPanel")) << "zom3 and zom9 are hidden, not gone";
  kill({"zom3", "zom9"});
  EXPECT_TRUE(shown("Canvas/WinPanel"));
  EXPECT_FALSE(shown("Canvas/Controls"));
  EXPECT_FALSE(shown("Canvas/Gameplay"));
  EXPECT_EQ(key("levelComplete3"), 1);
  EXPECT_EQ(key("showpoints"), 1);
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0);
  // Switched back on by hand, because a second run of the win steps would hide it again.
  at("Canvas/Controls").setActive(true);
  k.frames(3);
  EXPECT_TRUE(shown("Canvas/Controls")) << "the win steps do not run again";
}

TEST_F(MissionTest, TheHealthBarShowsTheHitPointsOutOfEighty) {
  start(1);
  player().hitPoints = 60;
  k.frames(1);
  // 60 of 80 is 0.75.
  EXPECT_FLOAT_EQ(at("Canvas/Gameplay/Health").get<eng::UiSlider>()->value, 0.75f);
}

TEST_F(MissionTest, ThePointsLabelIsScaledFromTheReferenceLayout) {
  k.rt().setScreen({1920, 1200});
  start(1);
  k.store->setInt("points", 30);
  k.frames(1);
  const eng::DrawItem* label = nullptr;
  for (const eng::DrawItem& item : k.rt().gui().drawList())
    if (item.text == ":30") label = &item;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->rect, (eng::Rect{151, 76, 300, 60}));
  // The key works against its name: 1 takes the label away and 0 lets it be drawn, which is why
  // pausing writes 1.
  k.store->setInt("showpoints", 1);
  k.frames(1);
  for (const eng::DrawItem& item : k.rt().gui().drawList()) EXPECT_NE(item.text, ":30");
}

TEST_F(MissionTest, LosingFocusPausesAMapInPlayOnlyOnce) {
  start(1);
  at("Mission").send("OnFocusLost");
  EXPECT_TRUE(shown("Canvas/PausePanel"));
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0);
  EXPECT_EQ(key("PausedAds"), 1);
  // A second pause would have moved PausedAds on from 1, as the counting test shows.
  at("Mission").send("OnFocusLost");
  EXPECT_EQ(key("PausedAds"), 1) << "an already paused map is left as it is";
}

TEST_F(MissionTest, PausingShowsThePanelFreezesTheGameAndCountsAdRequests) {
  start(1);
  for (int i = 0; i < 3; ++i) {
    mission().paused();
    EXPECT_TRUE(shown("Canvas/PausePanel"));
    EXPECT_FALSE(shown("Canvas/Controls"));
    EXPECT_FALSE(shown("Canvas/Gameplay"));
    EXPECT_EQ(key("showpoints"), 1);
    EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0);
    mission().resumed();
    EXPECT_FALSE(shown("Canvas/PausePanel"));
    EXPECT_TRUE(shown("Canvas/Controls"));
    EXPECT_TRUE(shown("Canvas/Gameplay"));
    EXPECT_EQ(key("showpoints"), 0);
    EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 1);
  }
  // PausedAds turns over between 1 and 0: the rounds leave 1, 0, 1 and log ADMOB, HEYZAP, ADMOB.
  EXPECT_EQ(markers(), (std::vector<std::string>{"ADMOB", "HEYZAP", "ADMOB"}));
  EXPECT_EQ(key("PausedAds"), 1);
}

TEST_F(MissionTest, FailedadsShowsTheLosePanelPausesAndCountsAdRequests) {
  start(1);
  mission().Failedads();
  EXPECT_TRUE(shown("Canvas/LosePanel"));
  EXPECT_FALSE(shown("Canvas/Controls"));
  EXPECT_FALSE(shown("Canvas/Gameplay"));
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0);
  // The second call brings the count from 1 back to 0, hence the other marker.
  mission().Failedads();
  EXPECT_EQ(markers(), (std::vector<std::string>{"ADMOB", "HEYZAP"}));
  EXPECT_EQ(key("FailedAds"), 0);
}

TEST_F(MissionTest, HomeAndNextFoldThePointsIntoTheTotal) {
  start(1);
  k.store->setInt("totalpoints", 100);
  k.store->setInt("points", 40);
  mission().home();
  // home() adds the points at once, but the new scene is in place only after a frame.
  k.frames(1);
  EXPECT_EQ(k.rt().scene().name(), "splash");
  EXPECT_EQ(key("totalpoints"), 140);
  // The new map sets points back to 0 and keeps the total, so 140 + 20 gives 160.
  start(1);
  k.store->setInt("points", 20);
  mission().nextt();
  k.frames(1);
  EXPECT_EQ(k.rt().scene().name(), "mymainmenu");
  EXPECT_EQ(key("totalpoints"), 160);
}

using TwoLeaves = testing_support::TwoLeaves<mission1>;

class MissionLeavesOnce : public MissionTest, public ::testing::WithParamInterface<TwoLeaves> {};

TEST_P(MissionLeavesOnce, TheSecondLeaveInOneMapPaysNothingAndKeepsTheFirstScene) {
  start(1);
  testing_support::expectOnlyTheFirstLeaveCounts(k, mission(), GetParam());
}

// The expected scene and total follow the first operation. home and nextt fold the 40 points into
// 100 and give 140; restart adds nothing, so the home after it leaves 100.
INSTANTIATE_TEST_SUITE_P(
    Pairs, MissionLeavesOnce,
    ::testing::Values(
        TwoLeaves{"HomeTwice", &mission1::home, &mission1::home, "splash", 140},
        TwoLeaves{"NextThenHome", &mission1::nextt, &mission1::home, "mymainmenu", 140},
        TwoLeaves{"HomeThenNext", &mission1::home, &mission1::nextt, "splash", 140},
        TwoLeaves{"HomeThenRestart", &mission1::home, &mission1::restart, "splash", 140},
        TwoLeaves{"RestartThenHome", &mission1::restart, &mission1::home, "map", 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionTest, TheFoldStopsTheTotalAtTheLargestInsteadOfTurningNegative) {
  start(1);
  // The plain sum would pass INT_MAX by 10, and signed overflow is undefined in C++, so the limit
  // has to apply before the addition.
  k.store->setInt("totalpoints", INT_MAX - 30);
  k.store->setInt("points", 40);
  mission().nextt();
  k.frames(1);
  EXPECT_EQ(key("totalpoints"), INT_MAX);
}

TEST_F(MissionTest, RestartReplaysTheSameLevelAndAddsNothing) {
  start(2);
  k.store->setInt("points", 40);
  mission().restart();
  // One frame changes the map and the next runs the new controller's start, which resets the
  // points and releases the group.
  k.frames(2);
  EXPECT_EQ(k.rt().scene().name(), "map");
  EXPECT_EQ(key("totalpoints"), 0);
  EXPECT_EQ(key("points"), 0);
  EXPECT_TRUE(shown("Groups/G2"));
}

TEST_F(MissionTest, ThePlayersDeathShowsTheLosePanelAndPausesWithoutAnAdMarker) {
  start(1);
  // No frame runs before the checks, so the death handler does its work inside damage().
  player().damage(100);
  EXPECT_EQ(key("showpoints"), 1);
  EXPECT_TRUE(shown("Canvas/LosePanel"));
  EXPECT_FALSE(shown("Canvas/Controls"));
  EXPECT_FALSE(shown("Canvas/Gameplay"));
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0);
  EXPECT_EQ(k.logCount("the player is dead"), 1);
  EXPECT_TRUE(markers().empty());
  k.frames(10);
  EXPECT_EQ(k.logCount("the player is dead"), 1);
}

TEST_F(MissionTest, AMissingReferenceStopsTheStartAtThatStep) {
  selectionLevel::currentlvl(k.rt()) = 2;
  k.store->setInt("points", 9);
  k.rt().loadNow("map");
  // The points stay at 9 and the group stays hidden, so both steps come after the use of `paper`
  // in the start.
  mission().paper = {};
  k.frames(1);
  EXPECT_EQ(key("points"), 9);
  EXPECT_FALSE(shown("Groups/G2"));
  EXPECT_EQ(k.logCount("error: Mission: mission1.paper is missing"), 1);
}

}  // namespace
