// The attack triggers: one release per map run, shared by every trigger through "zom", and
// armed again when the map is loaded again.
#include <gtest/gtest.h>

#include "engine/store/progress_store.h"
#include "tests/support/test_runtime.h"

namespace {

class AttackTriggerTest : public ::testing::Test {
 protected:
  AttackTriggerTest() : k(testing_support::gameData() + "/tests/game/world/data") { load(); }

  void load() {
    k.rt().loadNow("yard");
    k.frames(2);
  }
  eng::SceneObject& at(const char* path) { return *k.rt().scene().find(path); }
  // The visitor walks into the volume at `centre`, waits, and walks out again.
  void visit(eng::Vec3 centre) {
    at("Visitor").setWorldPosition(centre);
    k.frames(4);
    at("Visitor").setWorldPosition({0, 1, 0});
    k.frames(4);
  }

  testing_support::TestRuntime k;
};

TEST_F(AttackTriggerTest, TheFirstEntryReleasesItsZombieAndLaterOnesNothing) {
  EXPECT_EQ(k.store->getInt("zom"), 1);
  visit({0, 1, 10});
  EXPECT_TRUE(at("Ambush1").activeSelf());
  EXPECT_EQ(k.store->getInt("zom"), 0);
  at("Ambush1").setActive(false);
  visit({0, 1, 10});
  EXPECT_FALSE(at("Ambush1").activeSelf()) << "entering again releases nothing";
  visit({10, 1, 10});
  EXPECT_FALSE(at("Ambush2").activeSelf()) << "nor does a second trigger";
}

TEST_F(AttackTriggerTest, LoadingTheMapAgainArmsThemAgain) {
  visit({10, 1, 10});
  EXPECT_TRUE(at("Ambush2").activeSelf());
  load();
  EXPECT_EQ(k.store->getInt("zom"), 1);
  EXPECT_FALSE(at("Ambush2").activeSelf());
  visit({0, 1, 10});
  EXPECT_TRUE(at("Ambush1").activeSelf());
}

}  // namespace
