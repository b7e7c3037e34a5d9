// Mode 2's controller on its small map: the doors that zom8's death opens once per map run,
// and the two note signals that bring out zom8 and zom11.
#include <gtest/gtest.h>

#include "tests/game/missions/variant_map.h"

namespace {

// Each test here begins on map2 at level 1, loaded by SetUp. It then writes store keys or kills
// zombies, lets frames run, and reads back what is shown and what the keys hold.
class Mission2 : public VariantMap {
 protected:
  void SetUp() override { start("map2", 1); }
};

TEST_F(Mission2, OpensBothDoorsOnceZom8IsGone) {
  k.frames(3);
  EXPECT_TRUE(shown("Doors/D1"));
  kill({"zom8"});
  EXPECT_FALSE(shown("Doors/D1"));
  EXPECT_FALSE(shown("Doors/D2"));
  EXPECT_EQ(key("zombie2"), 1);
  // zom8 is still gone when the door is put back by hand, so a controller that acted on its
  // absence every frame would hide the door again within these three frames.
  at("Doors/D1").setActive(true);
  k.frames(3);
  EXPECT_TRUE(shown("Doors/D1")) << "once per map run";
}

TEST_F(Mission2, OpensTheDoorsAgainOnTheNextRunOfTheMap) {
  kill({"zom8"});
  ASSERT_TRUE(call("restartt"));
  k.frames(2);
  EXPECT_TRUE(shown("Doors/D1"));
  EXPECT_EQ(key("zombie2"), 0);
  kill({"zom8"});
  EXPECT_FALSE(shown("Doors/D1"));
  EXPECT_FALSE(shown("Doors/D2"));
}

TEST_F(Mission2, TurnsEachNoteSignalIntoItsZombie) {
  k.store->setInt("hide", 1);
  k.frames(1);
  EXPECT_TRUE(shown("Named/zom8"));
  EXPECT_FALSE(shown("Named/zom11"));
  EXPECT_EQ(key("hide"), 0);
  k.store->setInt("hide2", 1);
  k.frames(1);
  EXPECT_TRUE(shown("Named/zom11"));
  EXPECT_EQ(key("hide2"), 0);
}

TEST_F(Mission2, ASecondKindNoteLeftByAnEarlierMapBringsOutZom11AtOnce) {
  k.store->setInt("hide2", 1);
  start("map2", 1);
  EXPECT_TRUE(shown("Named/zom11"));
  EXPECT_EQ(key("hide2"), 0);
}

TEST_F(Mission2, TheSecondNoteWinsOnlyOnceTheZombieItReleasesIsDead) {
  // zom11 is left out of this list because the second kind of note has to release it first, which
  // is why two notes alone do not win below.
  kill({"zom1", "zom2", "zom3", "zom4", "zom5", "zom7", "zom8", "zom10", "zom12"});
  k.store->setInt("paper", 1);
  k.frames(1);
  EXPECT_FALSE(won());
  k.store->setInt("paper", 2);
  k.store->setInt("hide2", 1);
  k.frames(2);
  EXPECT_TRUE(shown("Named/zom11"));
  EXPECT_FALSE(won());
  kill({"zom11"});
  EXPECT_TRUE(won());
  EXPECT_EQ(key("mode1"), 1);
}

}  // namespace
