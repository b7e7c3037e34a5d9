// The window's pacing: the slot each frame waits for, so that no more than the cap are shown
// and a late wake-up does not lower the rate.
#include "engine/platform/sdl/frame_timer.h"

#include <gtest/gtest.h>

namespace {

using eng::sdl::FrameTimer;

struct Slot {
  const char* what;
  double due, lastTick;
  int cap;
  double next;
};

class FrameSlots : public ::testing::TestWithParam<Slot> {};

TEST_P(FrameSlots, FollowOnePeriodApart) {
  const Slot& s = GetParam();
  EXPECT_NEAR(FrameTimer::nextSlot(s.due, s.lastTick, s.cap), s.next, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, FrameSlots,
    ::testing::Values(Slot{"FirstSlotAPeriodAfterTheTick", -1, 5, 30, 5 + 1 / 30.0},
                      Slot{"OnTime", 5, 5, 60, 5 + 1 / 60.0},
                      Slot{"AWakeUpTwoMillisecondsLateIsMadeUp", 5, 5.002, 30, 5 + 1 / 30.0},
                      Slot{"AFrameAWholePeriodLateStartsOver", 5, 5.05, 30, 5.05 + 1 / 30.0}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
