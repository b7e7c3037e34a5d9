/*
 * Checks what autoplay::Objective reads from a loaded scene: how many notes a map asks for,
 * whether it is won, and which notes are still to be taken. The Maps fixture selects level 1,
 * loads a scene and runs one frame before a test looks at it. The win and note tests then change
 * the live scene and put new questions to the same Objective.
 */
#include "tools/autoplay/objective.h"

#include <gtest/gtest.h>

#include "game/state/selectionLevel.h"
#include "kit/player.h"
#include "tests/support/test_runtime.h"

namespace {

class Maps : public ::testing::Test {
 protected:
  testing_support::TestRuntime t;
  void load(const std::string& scene) {
    selectionLevel::currentlvl(t.rt()) = 1;
    t.rt().loadNow(scene);
    t.frames(1);
  }
  // Dereferences the lookup unchecked, so the path must exist in the loaded scene.
  eng::SceneObject& find(const std::string& path) { return *t.rt().scene().find(path); }
};

TEST_F(Maps, EachControllerWantsItsOwnNumberOfNotes) {
  for (auto [scene, notes] :
       {std::pair{"level1", 1}, {"level2", 2}, {"level4", 1}, {"Level7", 4}}) {
    load(scene);
    EXPECT_EQ(autoplay::Objective(t.rt().scene()).notesWanted(), notes) << scene;
  }
  load("MainMenu");
  EXPECT_FALSE(autoplay::Objective(t.rt().scene()).known());
}

TEST_F(Maps, AreWonWhenTheWinPanelIsUpAndLostWhenThePlayerIsDead) {
  load("level1");
  autoplay::Objective objective(t.rt().scene());
  EXPECT_FALSE(objective.won());
  find("Canvas/WinPanel").setActive(true);
  EXPECT_TRUE(objective.won());
  kit::Player& player = *kit::findPlayer(t.rt().scene());
  EXPECT_FALSE(autoplay::Objective::lost(player));
  player.damage(player.hitPoints);
  EXPECT_TRUE(autoplay::Objective::lost(player));
}

TEST_F(Maps, ANoteThatGoesCountsAsTakenAndTheOtherKindComesFirstThen) {
  load("Level7");
  autoplay::Objective objective(t.rt().scene());
  // Called once while both notes are there and again after the pickup, because a taken note shows
  // up as one that has gone between two observations.
  objective.observe(t.rt().scene());
  eng::SceneObject& first = find("Notes/Note1");
  ASSERT_EQ(objective.notesToTake(t.rt().scene()).front(), &first) << "scene order at first";
  kit::findPlayer(t.rt().scene())->object().setWorldPosition(first.worldPosition());
  t.frames(3);
  objective.observe(t.rt().scene());
  EXPECT_EQ(objective.notesTaken(), 1);
  std::vector<eng::SceneObject*> next = objective.notesToTake(t.rt().scene());
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next.front(), &find("Notes/Note2")) << "Note2 is the other kind";
}

}  // namespace
