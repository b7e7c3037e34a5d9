// The sounds made in code, and the small pieces of bookkeeping beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/frame_timer.h"
#include "engine/platform/sdl/sound_factory.h"
#include "engine/platform/sdl/touch_ids.h"

namespace {

// Synthesizes each named sound twice and holds it to limits on length, peak and repeatability,
// then checks that an unknown name gives no samples. The later tests step through the touch id
// table and the frame-rate meter by hand. Both of those keep state between calls, so each test
// makes its own object and the order of its calls is what is tested.
class EverySound : public ::testing::TestWithParam<const char*> {};

TEST_P(EverySound, IsShortAudibleAndInRange) {
  constexpr int kRate = 22050;
  std::vector<float> s = eng::sdl::synthesize(GetParam(), kRate);
  ASSERT_FALSE(s.empty());
  // Under three seconds: at 22050 samples a second, fewer than 66150.
  EXPECT_LT(s.size(), size_t(3 * kRate));
  float peak = 0;
  for (float v : s) {
    ASSERT_TRUE(std::isfinite(v));
    peak = std::max(peak, std::abs(v));
  }
  EXPECT_LE(peak, 1);
  EXPECT_GT(peak, 0.1f);
  // Compared sample for sample, so any noise in a sound must come out the same on each call.
  EXPECT_EQ(eng::sdl::synthesize(GetParam(), kRate), s) << "the same sound every time";
}

INSTANTIATE_TEST_SUITE_P(Names, EverySound,
                         ::testing::Values("gunshot", "shotgun", "reload", "zombie_groan",
                                           "zombie_attack", "bite", "hurt", "pickup", "click",
                                           "intro_growl", "footstep", "pistol_shot", "shotgun_shot",
                                           "pistol_reload", "shotgun_reload", "zombie_hit",
                                           "zombie_die", "denied"));

TEST(Sounds, AnUnknownNameMakesNothing) {
  EXPECT_TRUE(eng::sdl::synthesize("kazoo", 44100).empty());
}

TEST(TouchIds, AFingerKeepsItsIdAndANewOneTakesTheSmallestFree) {
  eng::sdl::TouchIds ids;
  EXPECT_EQ(ids.down(9001), 1);
  EXPECT_EQ(ids.down(42), 2);
  EXPECT_EQ(ids.down(9001), 1) << "a repeated down keeps the id";
  ids.up(9001);
  EXPECT_FALSE(ids.find(9001));
  EXPECT_EQ(ids.find(42), 2);
  // Ids let go become free only here. Until this call 1 is still taken, though find no longer
  // knows the finger.
  ids.nextFrame();
  EXPECT_EQ(ids.down(7), 1) << "the freed id is reused";
  // Finger 7 now holds 1 and finger 42 still holds 2, so 3 is the smallest left.
  EXPECT_EQ(ids.down(8), 3);
}

TEST(TouchIds, AnIdLetGoIsNotReusedInTheSameFrame) {
  eng::sdl::TouchIds ids;
  int real = ids.down(5);
  int made = ids.claim();
  EXPECT_NE(real, made) << "made-up fingers share the ids of real ones";
  ids.up(5);
  ids.release(made);
  int next = ids.down(6);
  EXPECT_NE(next, real) << "the lifted finger is still listed in this frame";
  EXPECT_NE(next, made);
  ids.releaseAll();
  ids.nextFrame();
  EXPECT_EQ(ids.claim(), 1);
}

TEST(FpsMeter, ReportsEachFullSecondAndTheWholeRun) {
  eng::sdl::FpsMeter meter;
  // 1/64 has an exact binary form, so 63 steps give 0.984375 and the next lands on exactly one
  // second with no rounding.
  for (int i = 0; i < 63; ++i) meter.add(1.0f / 64);
  EXPECT_EQ(meter.text(), "-- fps") << "nothing before a full second";
  meter.add(1.0f / 64);
  EXPECT_EQ(meter.text(), "64 fps  15.6 ms");
  for (int i = 0; i < 16; ++i) meter.add(1.0f / 16);
  EXPECT_EQ(meter.text(), "16 fps  62.5 ms") << "each second on its own";
  EXPECT_EQ(meter.frames(), 80);
  EXPECT_DOUBLE_EQ(meter.meanSeconds(), 2.0 / 80);
}

}  // namespace
