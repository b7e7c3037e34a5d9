// The window's pacing: how long a frame is held so that no more than the cap are shown.
#include "engine/platform/sdl/frame_timer.h"

#include <gtest/gtest.h>

namespace {

using eng::sdl::FrameTimer;

struct Hold {
  float sinceTick;
  int cap;
  float wait;
};

class FrameHold : public ::testing::TestWithParam<Hold> {};

TEST_P(FrameHold, WaitsOutTheRestOfTheCappedFrameAndNeverMore) {
  const Hold& h = GetParam();
  EXPECT_NEAR(FrameTimer::holdSeconds(h.sinceTick, h.cap), h.wait, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, FrameHold,
    ::testing::Values(Hold{0.010f, 30, 1 / 30.f - 0.010f}, Hold{0.010f, 60, 1 / 60.f - 0.010f},
                      Hold{0.020f, 60, 0}, Hold{0.050f, 30, 0}, Hold{0, 30, 1 / 30.f},
                      Hold{0.001f, 0, 0}, Hold{0.001f, -5, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
