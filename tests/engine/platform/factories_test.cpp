// The pictures and sounds made in code, and the small pieces of bookkeeping beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/frame_timer.h"
#include "engine/platform/sdl/sound_factory.h"
#include "engine/platform/sdl/texture_factory.h"
#include "engine/platform/sdl/touch_ids.h"

namespace {

class EveryTexture : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryTexture, IsAPictureWithSomethingVisibleInIt) {
  std::optional<eng::sdl::Image> image = eng::sdl::makeTexture(GetParam());
  ASSERT_TRUE(image);
  ASSERT_GT(image->width, 0);
  ASSERT_EQ(image->rgba.size(), size_t(image->width) * image->height * 4);
  float most = 0;
  for (size_t i = 3; i < image->rgba.size(); i += 4) most = std::max(most, image->rgba[i] / 255.f);
  EXPECT_GT(most, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Names, EveryTexture,
                         ::testing::Values("black", "white", "button", "button_round", "panel",
                                           "slider", "sliderknob", "joystick", "joystick_knob",
                                           "radar", "radar_dot", "crosshair", "hit_marker", "lock",
                                           "note", "health", "blood", "zombie_face", "broken_glass",
                                           "menu_background", "how_to_play", "ad_backdrop",
                                           "button_round_pressed", "radar_compass", "store_shotgun",
                                           "store_ak47", "store_m4", "store_sniper", "lock_tile",
                                           "gauge_frame", "damage_arc", "scope", "zoom_vignette",
                                           "radar_backdrop"));

TEST(Textures, AnUnknownNameMakesNothing) {
  EXPECT_FALSE(eng::sdl::makeTexture("no_such_picture"));
}

TEST(Textures, TheZombieHasGlowingRedEyesOnAGreenFace) {
  eng::sdl::Image face = *eng::sdl::makeTexture("zombie_face");
  eng::Color eye = face.at(197, 226), cheek = face.at(256, 330);
  EXPECT_GT(eye.r, 0.9f);
  EXPECT_LT(eye.b, 0.5f);
  EXPECT_GT(cheek.g, cheek.r);
  EXPECT_EQ(face.at(5, 5).a, 0) << "the corners stay clear for the backdrop";
}

TEST(Textures, AShutLevelTileHidesWhatIsUnderItWholeAndTheScopeLensIsClear) {
  eng::sdl::Image tile = *eng::sdl::makeTexture("lock_tile");
  for (int y = 8; y < tile.height - 8; y += 7)
    for (int x = 8; x < tile.width - 8; x += 7) ASSERT_EQ(tile.at(x, y).a, 1) << x << "," << y;
  eng::sdl::Image lens = *eng::sdl::makeTexture("scope");
  int m = lens.width / 2;
  EXPECT_EQ(lens.at(m + 40, m + 40).a, 0) << "the view shows through the lens";
  EXPECT_EQ(lens.at(2, 2).a, 1) << "and nothing round it";
  EXPECT_GT(std::max(lens.at(m - 1, m - 60).a, lens.at(m, m - 60).a), 0.5f)
      << "the reticle crosses the middle";
}

class EverySound : public ::testing::TestWithParam<const char*> {};

TEST_P(EverySound, IsShortAudibleAndInRange) {
  constexpr int kRate = 22050;
  std::vector<float> s = eng::sdl::synthesize(GetParam(), kRate);
  ASSERT_FALSE(s.empty());
  EXPECT_LT(s.size(), size_t(3 * kRate));
  float peak = 0;
  for (float v : s) {
    ASSERT_TRUE(std::isfinite(v));
    peak = std::max(peak, std::abs(v));
  }
  EXPECT_LE(peak, 1);
  EXPECT_GT(peak, 0.1f);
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
  ids.nextFrame();
  EXPECT_EQ(ids.down(7), 1) << "the freed id is reused";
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
