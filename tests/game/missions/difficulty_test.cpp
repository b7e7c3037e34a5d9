// How hard the levels of each mode are, on the real maps of the scene list: a player who stands
// still is left alone at the start of every map's first level, and dies no later on each level
// of a mode after; the zombies' settings follow the level; and no zombie moves while an
// objectives panel covers the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/missions/LevelDifficulty.h"
#include "game/missions/ModeMission.h"
#include "game/state/selectionLevel.h"
#include "kit/enemy_ai.h"
#include "kit/player.h"
#include "tests/support/test_runtime.h"

namespace {

constexpr float kLongest = 40;  // seconds an idle player is watched
// The first level of every map leaves a player who does nothing untouched this long: time to
// learn to walk, look and shoot before the first zombie comes.
constexpr float kQuietOpening = 30;

// The scenes of the scene list that a player plays: all of them, or only the modes' maps,
// whose controller plays levels 1 to 5.
enum class Maps { All, OfModes };

std::vector<std::string> mapsOfTheSceneList(Maps which) {
  testing_support::TestRuntime t;
  std::vector<std::string> maps;
  for (int n = 0; n < t.rt().catalog().count(); ++n) {
    t.rt().loadNow(n);
    bool played = kit::findPlayer(t.rt().scene()) != nullptr;
    bool ofMode = t.rt().scene().findComponent<ModeMission>(true) != nullptr;
    if (which == Maps::All ? played : played && ofMode) maps.push_back(t.rt().catalog().name(n));
  }
  return maps;
}

std::string sceneName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param;
}

struct IdleRun {
  float firstBite = kLongest;  // seconds after the start; kLongest: not within it
  float death = kLongest;
};

// A player who stands still on `scene` at `level`, watched frame by frame.
IdleRun standStill(const std::string& scene, int level) {
  testing_support::TestRuntime t;
  selectionLevel::currentlvl(t.rt()) = level;
  t.rt().loadNow(scene);
  const kit::Player* player = t.rt().scene().find("Player")->get<kit::Player>();
  const float dt = 1.0f / 60;
  IdleRun run;
  for (int frame = 1; frame * dt <= kLongest; ++frame) {
    t.frames(1, dt);
    float now = frame * dt;
    if (player->hitPoints < player->maximumHitPoints && run.firstBite == kLongest)
      run.firstBite = now;
    if (player->dead()) {
      run.death = now;
      break;
    }
  }
  return run;
}

class IdlePlayer : public ::testing::TestWithParam<std::string> {};

TEST_P(IdlePlayer, DiesNoLaterOnEachLevelAfterTheFirstAndSoonerOnTheFourth) {
  std::vector<float> deaths;
  for (int level = 1; level <= 4; ++level) deaths.push_back(standStill(GetParam(), level).death);
  for (int level = 2; level <= 4; ++level)
    EXPECT_LE(deaths[level - 1], deaths[level - 2]) << "level " << level << " is not harder";
  EXPECT_LT(deaths[3], deaths[0]);
  EXPECT_LT(deaths[3], kLongest) << "the fourth level kills a player who does nothing";
}

INSTANTIATE_TEST_SUITE_P(Modes, IdlePlayer, ::testing::ValuesIn(mapsOfTheSceneList(Maps::OfModes)),
                         sceneName);

class IdleNewcomer : public ::testing::TestWithParam<std::string> {};

TEST_P(IdleNewcomer, IsLeftAloneAtTheStartOfTheFirstLevel) {
  IdleRun run = standStill(GetParam(), 1);
  EXPECT_GE(run.firstBite, kQuietOpening) << "a zombie is on the player in the first seconds";
}

INSTANTIATE_TEST_SUITE_P(Maps, IdleNewcomer, ::testing::ValuesIn(mapsOfTheSceneList(Maps::All)),
                         sceneName);

// The factors of the chosen level, on a zombie of the level's own group, a hidden group's and
// a named one, against the same zombie on a level that leaves the scene's settings.
TEST(LevelDifficulty, TunesEveryZombieOfTheMapByTheChosenLevel) {
  const std::vector<std::string> zombies{"Zombies/Group1/Z1", "Zombies/Group3/Z2", "Named/zom5"};
  auto settingsAt = [&](int level, std::vector<float>* factors) {
    testing_support::TestRuntime t;
    selectionLevel::currentlvl(t.rt()) = level;
    t.rt().loadNow("level1");
    t.frames(1);
    auto* difficulty = t.rt().scene().find("Mission")->get<LevelDifficulty>();
    if (factors && level >= 1 && level <= 5)
      *factors = {difficulty->chaseSpeed[level - 1], difficulty->attackDamage[level - 1],
                  difficulty->attackInterval[level - 1]};
    std::vector<float> out;
    for (const std::string& path : zombies) {
      auto* ai = t.rt().scene().find(path)->get<kit::EnemyAI>();
      out.insert(out.end(), {ai->chaseSpeed, ai->attackDamage, ai->attackInterval});
    }
    return out;
  };
  std::vector<float> plain = settingsAt(0, nullptr);
  for (int level : {1, 2, 3, 5}) {
    std::vector<float> factors;
    std::vector<float> tuned = settingsAt(level, &factors);
    for (size_t i = 0; i < tuned.size(); ++i)
      EXPECT_FLOAT_EQ(tuned[i], plain[i] * factors[i % 3]) << "level " << level << ", " << i;
  }
  EXPECT_EQ(settingsAt(7, nullptr), plain) << "a level outside 1 to 5 changes nothing";
}

// Mode 2's objectives panel is up for the first five seconds: its zombies wait for it (on the
// second level, whose group comes for the player at once).
TEST(PanelHold, ZombiesStandStillUnderTheObjectivesPanelAndComeOnceItCloses) {
  testing_support::TestRuntime t;
  selectionLevel::currentlvl(t.rt()) = 2;
  t.rt().loadNow("level2");
  t.frames(1);
  eng::SceneObject* objectives = t.rt().scene().find("Canvas/Objectives");
  std::vector<eng::SceneObject*> zombies;
  std::vector<eng::Vec3> start;
  for (kit::EnemyAI* ai : t.rt().scene().findComponents<kit::EnemyAI>(true)) {
    if (!ai->object().activeInHierarchy()) continue;
    zombies.push_back(&ai->object());
    start.push_back(ai->object().worldPosition());
  }
  ASSERT_FALSE(zombies.empty());
  t.seconds(4.9f);
  ASSERT_TRUE(objectives->activeSelf());
  for (size_t i = 0; i < zombies.size(); ++i)
    EXPECT_EQ(zombies[i]->worldPosition(), start[i]) << zombies[i]->path() << " moved";
  t.seconds(3);
  EXPECT_FALSE(objectives->activeSelf());
  int moved = 0;
  for (size_t i = 0; i < zombies.size(); ++i) moved += zombies[i]->worldPosition() != start[i];
  EXPECT_GT(moved, 0) << "once the panel is down the zombies come";
}

}  // namespace
