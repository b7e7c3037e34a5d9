// Mode 3's controller on its small map: the second wave, once per map run.
#include <gtest/gtest.h>

#include "tests/game/missions/variant_map.h"

namespace {

TEST_F(VariantMap, Mission3ReleasesTheSecondWaveOnceTheFirstFourAreGone) {
  start("map3", 1);
  expectSecondWaveOnceAfter({"zom1", "zom2", "zom3", "zom4"});
  EXPECT_FALSE(won()) << "the wave is no part of the objective";
}

}  // namespace
