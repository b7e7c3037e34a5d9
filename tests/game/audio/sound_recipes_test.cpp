// The game's sounds: each recipe is short, audible, in range and the same every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/audio/sound_recipes.h"

namespace {

class EverySound : public ::testing::TestWithParam<const char*> {};

TEST_P(EverySound, IsShortAudibleAndInRange) {
  // Three seconds at this rate are 66150 samples, the bound that the length must stay under.
  constexpr int kRate = 22050;
  std::optional<std::vector<float>> made = game::gameSounds().make(GetParam(), kRate);
  ASSERT_TRUE(made);
  const std::vector<float>& s = *made;
  ASSERT_FALSE(s.empty());
  EXPECT_LT(s.size(), size_t(3 * kRate));
  float peak = 0;
  for (float v : s) {
    // This has to come before the peak is taken: std::max keeps the old peak when compared with
    // NaN, so a broken sample would go unnoticed.
    ASSERT_TRUE(std::isfinite(v));
    peak = std::max(peak, std::abs(v));
  }
  EXPECT_LE(peak, 1);
  EXPECT_GT(peak, 0.1f);
  // The book is built again and all samples are compared exactly, so a recipe with unseeded noise
  // would fail.
  EXPECT_EQ(game::gameSounds().make(GetParam(), kRate), made) << "the same sound every time";
}

INSTANTIATE_TEST_SUITE_P(Names, EverySound,
                         ::testing::Values("gunshot", "shotgun", "reload", "zombie_groan",
                                           "zombie_attack", "bite", "hurt", "pickup", "click",
                                           "intro_growl", "footstep", "pistol_shot", "shotgun_shot",
                                           "pistol_reload", "shotgun_reload", "zombie_hit",
                                           "zombie_die", "denied"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Sounds, TheBookHoldsTheseSoundsAndNoOther) {
  // The count matches the list above, so a new sound has to be added in both places.
  EXPECT_EQ(game::gameSounds().names().size(), 18u);
  EXPECT_FALSE(game::gameSounds().make("kazoo", 44100));
}

}  // namespace
