// The game's scene list: every scene in it loads with the game's types, under the number the
// game loads it by.
#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

TEST(GameScenes, EverySceneOfTheListLoads) {
  TestRuntime t;
  for (int n = 0; n < t.rt().catalog().count(); ++n) {
    EXPECT_NO_THROW(t.rt().loadNow(n)) << t.rt().catalog().name(n);
    EXPECT_EQ(t.rt().scene().number(), n);
  }
}

TEST(GameScenes, TheSceneListHasTheNumbersTheGameLoadsBy) {
  TestRuntime t;
  const char* names[] = {"splash", "MainMenu", "mymainmenu", "level1", "level2", "level3",
                         "level4", "level5",   "level6",     "Level7", "Level8"};
  for (int n = 0; n < 11; ++n) EXPECT_EQ(t.rt().catalog().number(names[n]), n);
}

}  // namespace
