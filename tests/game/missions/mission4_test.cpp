// Mode 4's controller on its small map: the second wave once per map run, and the third wave
// that follows zom10w's death every frame, apart from the second.
#include <gtest/gtest.h>

#include "tests/game/missions/variant_map.h"

namespace {

class Mission4 : public VariantMap {
 protected:
  void SetUp() override { start("map4", 1); }
};

TEST_F(Mission4, ReleasesTheSecondWaveOnceTheFirstFiveAreGone) {
  expectSecondWaveOnceAfter({"zom1", "zom2", "zom3", "zom4", "zom5"});
  EXPECT_FALSE(shown("Wave3"));
}

TEST_F(Mission4, ShowsTheThirdWaveEveryFrameWhileZom10wIsGone) {
  kill({"zom10w"});
  EXPECT_TRUE(shown("Wave3"));
  EXPECT_FALSE(shown("Wave2")) << "independent of the second wave";
  at("Wave3").setActive(false);
  k.frames(1);
  EXPECT_TRUE(shown("Wave3")) << "no flag holds it back";
}

}  // namespace
