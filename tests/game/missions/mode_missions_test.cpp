// What the controllers of modes 2 to 6 do alike, each on its own small map: the start by
// level, the scratch keys each resets, the objectives panel's first five seconds, the win on
// its own objective with its own unlock key, its restart operation's name, and leaving.
#include <gtest/gtest.h>

#include <ostream>

#include "game/missions/ModeMission.h"
#include "tests/game/missions/variant_map.h"

namespace {

// Runs one set of tests over a table with a row for each mode's map. A row holds what differs
// between the controllers, and the ModeMissions fixture plays its scene at its level; the tests
// then write keys, kill zombies or call operations by name and read back panels, keys and scene.
// The tests read all the fields, so a new row needs every one filled in. The last tests use fixed
// maps for timer cases: a pause, a dead player and a template that cannot be built.
struct Variant {
  const char* scene;
  const char* restartOp;           // the name the map's buttons call to replay it
  const char* notRestartOp;        // the other controllers' name, which this one lacks
  std::vector<std::string> named;  // the objective's zombies
  int notes;
  int level;              // the level the case plays
  const char* unlockKey;  // what winning that level writes
  std::vector<std::string> resetKeys;
  std::vector<std::string> keptKeys;  // scratch keys of other controllers, left alone
  bool logsClose;                     // objClose logs "closedddddd" first
};

void PrintTo(const Variant& v, std::ostream* out) {
  *out << v.scene;
}

// This list and kWaveKeys must stay above kVariants, which copies them: within one source file,
// such variables are initialized in the order they are defined.
const std::vector<std::string> kSevenNamed{"zom11", "zom12", "zom13", "zom14",
                                           "zom15", "zom16", "zom17"};
const std::vector<std::string> kWaveKeys{"zombie3", "paper",  "hide",
                                         "hide2",   "points", "showpoints"};

// The rows play levels 1 to 5, one each, so a check that depends on the level meets every level
// once. Only the map6 row reaches level 5, where zombies keep spawning.
const Variant kVariants[] = {
    {"map2",
     "restartt",
     "restart",
     {"zom1", "zom2", "zom3", "zom4", "zom5", "zom7", "zom8", "zom10", "zom11", "zom12"},
     2,
     1,
     "mode1",
     {"zombie2", "paper", "hide", "points", "showpoints"},
     {"hide2", "zombie3", "zombie"},
     false},
    {"map3",
     "restartt",
     "restart",
     {"zom16", "zom17"},
     1,
     2,
     "mission3lock2",
     kWaveKeys,
     {"zombie2", "zombie"},
     true},
    {"map4",
     "restart",
     "restartt",
     {"zom11", "zom16", "zom17"},
     1,
     3,
     "mission4lock3",
     kWaveKeys,
     {"zombie2", "zombie"},
     false},
    {"map5",
     "restart",
     "restartt",
     kSevenNamed,
     1,
     4,
     "mission5lock4",
     kWaveKeys,
     {"zombie2", "zombie"},
     false},
    {"map6",
     "restart",
     "restartt",
     kSevenNamed,
     1,
     5,
     "mission6lock5",
     kWaveKeys,
     {"zombie2", "zombie"},
     false},
};

class ModeMissions : public VariantMap, public ::testing::WithParamInterface<Variant> {
 protected:
  const Variant& v() { return GetParam(); }
  void start() { VariantMap::start(v().scene, v().level); }
};

TEST_P(ModeMissions, StartWithTheLevelsGroupAndStartPoint) {
  start();
  for (int g = 1; g <= 4; ++g)
    EXPECT_EQ(shown("Rig/Groups/G" + std::to_string(g)), g == v().level) << "group " << g;
  EXPECT_EQ(at("Rig/Player").worldPosition(), eng::Vec3(v().level, 0, 0));
  EXPECT_EQ(shown("Rig/Notes"), v().level != 5);
  // The first spawn tick comes at three seconds; the extra tenth puts the check safely past it.
  // One zombie and one pack are due by then at level 5.
  k.seconds(3.1f);
  EXPECT_EQ(count("Spawned") == 1 && count("Pack") == 1, v().level == 5);
}

TEST_P(ModeMissions, ResetTheirOwnScratchKeysAndNoOthers) {
  for (const std::string& name : v().resetKeys) k.store->setInt(name, 4);
  for (const std::string& name : v().keptKeys) k.store->setInt(name, 4);
  start();
  for (const std::string& name : v().resetKeys) EXPECT_EQ(key(name), 0) << name;
  for (const std::string& name : v().keptKeys) EXPECT_EQ(key(name), 4) << name;
}

TEST_P(ModeMissions, ShowTheObjectivesForTheFirstFiveSeconds) {
  start();
  EXPECT_TRUE(shown("Rig/Canvas/Objectives"));
  // The two waits land on either side of the limit: at 4.9 seconds the panel is still up, at 5.1
  // it is gone.
  k.seconds(4.9f);
  EXPECT_TRUE(shown("Rig/Canvas/Objectives"));
  k.seconds(0.2f);
  EXPECT_FALSE(shown("Rig/Canvas/Objectives"));
  EXPECT_EQ(k.logCount("closedddddd"), v().logsClose ? 1 : 0);
}

TEST_P(ModeMissions, WinOnExactlyTheirNotesAndNamedZombiesAndUnlockOnlyTheirLevel) {
  start();
  // Each check before the win has one condition wrong: a zombie standing, a note short, a note
  // over. The count has to be lowered before the last kill, or the win would come with that kill.
  std::vector<std::string> allButLast(v().named.begin(), v().named.end() - 1);
  k.store->setInt("paper", v().notes);
  kill(allButLast);
  EXPECT_FALSE(won()) << v().named.back() << " still stands";
  k.store->setInt("paper", v().notes - 1);
  kill({v().named.back()});
  EXPECT_FALSE(won()) << "one note short";
  k.store->setInt("paper", v().notes + 1);
  k.frames(1);
  EXPECT_FALSE(won()) << "one note too many";
  k.store->setInt("paper", v().notes);
  k.frames(1);
  EXPECT_TRUE(won());
  EXPECT_FALSE(shown("Rig/Canvas/Controls"));
  EXPECT_FALSE(shown("Rig/Canvas/Gameplay"));
  EXPECT_EQ(key("showpoints"), 1);
  EXPECT_FLOAT_EQ(k.rt().time().timeScale(), 0);
  // Comparing the whole list, not just the expected key, makes an unlock written for another level
  // fail too.
  EXPECT_EQ(unlockKeys(), std::vector<std::string>{v().unlockKey});
  EXPECT_EQ(key(v().unlockKey), 1);
}

TEST_P(ModeMissions, ReplayUnderTheirOwnOperationWithTheSameLevelAndDropThePoints) {
  start();
  k.store->setInt("points", 40);
  EXPECT_FALSE(call(v().notRestartOp));
  k.frames(2);
  EXPECT_EQ(key("points"), 40) << "not reloaded";
  // Six seconds outlast the objectives panel, so finding it up at the end shows that the replay
  // opened it again.
  k.seconds(6);
  EXPECT_TRUE(call(v().restartOp));
  k.frames(2);
  EXPECT_EQ(k.rt().scene().name(), v().scene);
  EXPECT_EQ(key("points"), 0);
  EXPECT_EQ(key("totalpoints"), 0);
  EXPECT_EQ(at("Rig/Player").worldPosition(), eng::Vec3(v().level, 0, 0));
  EXPECT_TRUE(shown("Rig/Canvas/Objectives")) << "up again for the replay";
}

TEST_P(ModeMissions, LeaveWithThePointsAddedToTheTotal) {
  start();
  k.store->setInt("totalpoints", 100);
  k.store->setInt("points", 40);
  EXPECT_TRUE(call("home"));
  k.frames(1);
  EXPECT_EQ(k.rt().scene().name(), "splash");
  EXPECT_EQ(key("totalpoints"), 140);
  // Starting again clears points, which is why 20 is written after it. The total then goes from
  // 140 to 160; here nextt pays as well as home.
  start();
  k.store->setInt("points", 20);
  EXPECT_TRUE(call("nextt"));
  k.frames(1);
  EXPECT_EQ(k.rt().scene().name(), "mymainmenu");
  EXPECT_EQ(key("totalpoints"), 160);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeMissions, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(VariantMap, APauseInTheFirstFiveSecondsKeepsTheObjectivesUpLonger) {
  start("map4", 1);
  k.seconds(2);
  ASSERT_TRUE(call("paused"));
  // Paused time does not count towards the five seconds: 2 + 2.9 leaves the panel up at 4.9 played
  // seconds, and 0.2 more closes it at 5.1.
  k.seconds(10);
  ASSERT_TRUE(call("resumed"));
  k.seconds(2.9f);
  EXPECT_TRUE(shown("Rig/Canvas/Objectives"));
  k.seconds(0.2f);
  EXPECT_FALSE(shown("Rig/Canvas/Objectives"));
}

TEST_F(VariantMap, ASpawnTickThatFindsThePlayerDeadLeavesTheObjectivesUp) {
  start("map5", 5);
  k.seconds(2);
  // The tick at three seconds finds the player dead and cancels the timers. By 8.1 seconds both
  // the panel's closing time and the tick at six have passed, yet the panel is up and the count is
  // still 1.
  player().hitPoints = 0;
  k.seconds(1.1f);
  EXPECT_TRUE(shown("Rig/Canvas/LosePanel"));
  EXPECT_EQ(k.logCount("FAILADS"), 1);
  k.seconds(5);
  EXPECT_TRUE(shown("Rig/Canvas/Objectives")) << "objClose was cancelled with the spawn timers";
  EXPECT_EQ(count("Spawned"), 1);
}

TEST_F(VariantMap, AZombieTemplateThatCannotBeBuiltIsToldOnceWhileThePacksStillCome) {
  start("map5", 5);
  at("Mission").get<ModeMission>()->enemy.name = "broken_zombie";
  // Covers the ticks at 3, 6 and 9 seconds. Each brings its pack although the zombie fails, and
  // the failure is logged for the first one alone.
  EXPECT_NO_THROW(k.seconds(9.1f));
  EXPECT_EQ(count("Spawned"), 0);
  EXPECT_EQ(count("Pack"), 3);
  int told = 0;
  for (const std::string& line : k.log.lines()) {
    if (line.find("cannot spawn") == std::string::npos) continue;
    ++told;
    EXPECT_NE(line.find("Mission: mission5.enemy: cannot spawn the template 'broken_zombie': "),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("broken_zombie.json: object 'Spawned': unknown component type"),
              std::string::npos)
        << line;
  }
  EXPECT_EQ(told, 1) << "three ticks failed";
}

}  // namespace
