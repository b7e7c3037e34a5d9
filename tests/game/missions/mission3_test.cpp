// Mode 3's controller on its small map: the second wave, once per map run.
#include <gtest/gtest.h>

#include "tests/game/missions/variant_map.h"

namespace {

TEST_F(VariantMap, Mission3ReleasesTheSecondWaveOnceTheFirstFourAreGone) {
  start("map3", 1);
  kill({"zom1", "zom2", "zom3"});
  EXPECT_FALSE(shown("Wave2"));
  kill({"zom4"});
  EXPECT_TRUE(shown("Wave2"));
  EXPECT_EQ(key("zombie3"), 1);
  at("Wave2").setActive(false);
  k.frames(3);
  EXPECT_FALSE(shown("Wave2")) << "once per map run";
  EXPECT_EQ(k.logCount("i am in the wave2"), 1);
  EXPECT_FALSE(won()) << "the wave is no part of the objective";
}

}  // namespace
