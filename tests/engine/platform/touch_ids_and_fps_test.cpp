// The small pieces of the window's bookkeeping: touch ids and the frame-rate meter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/frame_timer.h"
#include "engine/platform/sdl/touch_ids.h"

namespace {

// Walks the touch id table and the frame-rate meter through short sequences and checks the answer
// after each step. A finger's number from the system is mapped to a small id, and an id let go
// stays taken until nextFrame.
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
  // Both 1 and 2 are still held back here, the first by a lifted finger and the second by a
  // released claim.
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
  // Sixteen frames of 62.5 ms fill the next second exactly, and the 64 before them no longer
  // count.
  for (int i = 0; i < 16; ++i) meter.add(1.0f / 16);
  EXPECT_EQ(meter.text(), "16 fps  62.5 ms") << "each second on its own";
  EXPECT_EQ(meter.frames(), 80);
  // The mean covers the whole run: 2 seconds over 80 frames is 0.025.
  EXPECT_DOUBLE_EQ(meter.meanSeconds(), 2.0 / 80);
}

}  // namespace
