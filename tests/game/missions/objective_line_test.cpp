// The goal on screen, on the real maps: what wins the map, a count of what is left that falls
// as named zombies die, a message when a note is taken, and the named zombies dressed in red.
#include "game/missions/ObjectiveLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/figure_shape.h"
#include "game/missions/mission2.h"
#include "game/state/selectionLevel.h"
#include "tests/support/test_runtime.h"

namespace {

// Loads a real map at a chosen level, changes its state the way play would, and checks what the
// player is told about the goal. A test calls start first, as the line pointer is null until the
// scene is loaded and belongs to that scene. Text is checked in two places: the draw list shows
// what reached the screen, while the line's accessors give the count and message themselves. Both
// depend on frames having run, so the helpers and tests step the runtime after each change.
class Goals : public ::testing::Test {
 protected:
  // The level is set before the load, so code that reads it while the map starts finds the chosen
  // one.
  void start(const std::string& scene, int level) {
    selectionLevel::currentlvl(t.rt()) = level;
    t.rt().loadNow(scene);
    t.frames(2);
    line = t.rt().scene().find("Canvas/Gameplay/Objective")->get<ObjectiveLine>();
  }
  // Matches a whole text, not a part of it, so a count that is off by one digit is not found.
  bool drawn(const std::string& text) {
    for (const eng::DrawItem& item : t.rt().gui().drawList())
      if (item.text == text) return true;
    return false;
  }
  void kill(const std::string& path) {
    t.rt().scene().find(path)->remove();
    t.frames(1);
  }

  testing_support::TestRuntime t;
  ObjectiveLine* line = nullptr;
};

TEST_F(Goals, TheFirstModeSaysWhatWinsAndCountsDownAsNamedZombiesDie) {
  start("level1", 1);
  EXPECT_TRUE(drawn("Kill the 5 zombies in red and find the note"));
  EXPECT_TRUE(drawn("Zombies left: 5   Notes: 0 of 1")) << "the hidden zom3 and zom9 count";
  std::vector<std::string> counts;
  // Three of the five go one at a time, so the count must step through 4, 3 and 2.
  for (const char* zombie : {"Named/zom1", "Named/zom2", "Named/zom5"}) {
    kill(zombie);
    counts.push_back(line->countText());
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"Zombies left: 4   Notes: 0 of 1",
                                              "Zombies left: 3   Notes: 0 of 1",
                                              "Zombies left: 2   Notes: 0 of 1"}));
  // The draw list holds what the last frame drew, so one more frame runs before the latest count
  // is looked for there.
  t.frames(1);
  EXPECT_TRUE(drawn(counts.back()));
}

TEST_F(Goals, TakingANoteShowsAMessageForAFewSecondsAndCountsIt) {
  start("level1", 1);
  EXPECT_EQ(line->message(), "");
  eng::SceneObject* note = t.rt().scene().find("Notes/Note1");
  // Standing the player on the note takes it through the game's own contact, so the store, message
  // and count are tested together.
  t.rt().scene().find("Player")->setWorldPosition(note->worldPosition());
  t.frames(3);
  EXPECT_EQ(t.store->getInt("paper"), 1) << "the player walked into the note";
  EXPECT_EQ(line->message(), "Note found (1 of 1)");
  EXPECT_TRUE(drawn("Note found (1 of 1)"));
  EXPECT_EQ(line->countText(), "Zombies left: 5   Notes: 1 of 1");
  // Waits a tenth of a second past the line's own duration, so the check doesn't hang on the exact
  // frame of expiry.
  t.seconds(line->messageSeconds + 0.1f);
  EXPECT_EQ(line->message(), "");
}

TEST_F(Goals, TheYardGateOpeningIsToldOnceWhenTheButcherDies) {
  start("level2", 1);
  EXPECT_EQ(line->message(), "");
  kill("Named/zom8");
  // The zombie leaves at the end of a frame, so the gate's opening and its message need this
  // second one.
  t.frames(1);
  EXPECT_EQ(line->message(), mission2::kGateOpen);
  EXPECT_TRUE(drawn(mission2::kGateOpen));
  t.seconds(line->messageSeconds + 0.1f);
  EXPECT_EQ(line->message(), "") << "told once, though the doors stay open";
}

TEST_F(Goals, TheNamedZombiesWearRedAndNoOthers) {
  start("level1", 1);
  for (const char* path : {"Named/zom1", "Named/zom3", "Named/zom9", "Zombies/Group1/Z1"}) {
    eng::Color shirt = t.rt().scene().find(path)->get<eng::FigureShape>()->shirtColor;
    // The search is case-sensitive: "Named/zom1" contains "zom", while "Zombies/Group1/Z1" has a
    // capital Z and counts as unnamed.
    bool named = std::string(path).find("zom") != std::string::npos;
    EXPECT_EQ(shirt == ObjectiveLine::kMarkedShirt, named) << path;
  }
}

TEST_F(Goals, AReachedGoalLeavesTheScreenToTheWinPanel) {
  start("Level7", 0);
  for (int zombie = 11; zombie <= 17; ++zombie) kill("Named/zom" + std::to_string(zombie));
  EXPECT_EQ(line->countText(), "Zombies left: 0   Notes: 0 of 4");
  // With no zombies left, writing the fourth note straight to the store completes the goal without
  // walking to each note.
  t.store->setInt("paper", 4);
  t.frames(2);
  ASSERT_TRUE(t.rt().scene().find("Canvas/WinPanel")->activeSelf());
  // The line's parent must still be active, or the absent texts below would prove nothing about
  // the line itself.
  ASSERT_TRUE(t.rt().scene().find("Canvas/Gameplay")->activeSelf()) << "the episode's HUD stays";
  EXPECT_FALSE(drawn("Zombies left: 0   Notes: 4 of 4")) << "drawn over the win panel";
  EXPECT_FALSE(drawn("Find the notes: the zombies in red guard the last"));
  EXPECT_FALSE(drawn("Note found (4 of 4)"));
}

TEST_F(Goals, AnEndlessLevelAsksOnlyForSurvival) {
  // The same scene at level 2 has a countable goal in the table below, so the level decides which
  // text appears.
  start("level3", 5);
  EXPECT_TRUE(drawn("Survive: the zombies keep coming"));
  EXPECT_EQ(line->countText(), "");
}

// The scene also becomes the test's name, so each row needs a different one, made of letters and
// digits.
struct MapGoal {
  const char* scene;
  int level;
  const char* objective;
  const char* count;
};

class EveryMap : public Goals, public ::testing::WithParamInterface<MapGoal> {};

TEST_P(EveryMap, ShowsItsGoalFromItsOwnController) {
  start(GetParam().scene, GetParam().level);
  EXPECT_TRUE(drawn(GetParam().objective));
  EXPECT_EQ(line->countText(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, EveryMap,
    ::testing::Values(MapGoal{"level2", 1, "Kill the 10 zombies in red and find both notes",
                              "Zombies left: 10   Notes: 0 of 2"},
                      MapGoal{"level3", 2, "Kill the 2 zombies in red and find the note",
                              "Zombies left: 2   Notes: 0 of 1"},
                      MapGoal{"level4", 3, "Kill the 3 zombies in red and find the note",
                              "Zombies left: 3   Notes: 0 of 1"},
                      MapGoal{"level5", 4, "Kill the 7 zombies in red and find the note",
                              "Zombies left: 7   Notes: 0 of 1"},
                      MapGoal{"level6", 1, "Kill the 7 zombies in red and find the note",
                              "Zombies left: 7   Notes: 0 of 1"},
                      MapGoal{"Level7", 0, "Find the notes: the zombies in red guard the last",
                              "Zombies left: 7   Notes: 0 of 4"},
                      MapGoal{"Level8", 0, "Find the notes: the zombies in red guard the last",
                              "Zombies left: 7   Notes: 0 of 4"}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
