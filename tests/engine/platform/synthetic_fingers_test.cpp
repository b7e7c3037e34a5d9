// The finger the window makes up: the captured mouse's drag over the look area.
#include "engine/platform/sdl/synthetic_fingers.h"

#include <gtest/gtest.h>

namespace {

using eng::TouchPhase;

const eng::Rect kLookArea{200, 0, 800, 700};  // middle (600, 350); edge margin 70

// `ids` is declared before `fingers` because members are built in that order and `fingers` takes
// it in its constructor.
class Fingers : public ::testing::Test {
 protected:
  // One window frame: the made-up finger, then the snapshot.
  void frame(eng::Vec2 motion) {
    // The order matters: the drag has to reach the feed before the snapshot is taken, and the ids
    // move on only after it.
    fingers.drag(in, kLookArea, motion);
    in.beginFrame();
    ids.nextFrame();
  }
  eng::InputFeed in;
  eng::sdl::TouchIds ids;
  eng::sdl::SyntheticFingers fingers{ids};
};

TEST_F(Fingers, TheDragGoesDownInTheMiddleAndFollowsTheMotion) {
  frame({5, 5});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].position, eng::Vec2(600, 350)) << "the first motion only puts it down";

  // 600 + 30 and 350 - 10: the motion is added to the middle, with nothing left over from the
  // first frame's (5, 5).
  frame({30, -10});
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.touches()[0].position, eng::Vec2(630, 340));
  EXPECT_EQ(in.touches()[0].deltaPosition, eng::Vec2(30, -10));

  frame({0, 0});
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary) << "no motion, no move";
}

TEST_F(Fingers, TheDragLiftsShortOfTheEdgeAndGoesDownInTheMiddleAgain) {
  frame({0, 0});
  int first = in.touches()[0].fingerId;
  frame({320, 0});  // 920: still 80 from the right edge
  EXPECT_EQ(in.touches()[0].position.x, 920);
  // 920 + 20 would leave 60 to the right edge at 1000, less than the 70 of the margin, so the
  // finger ends at 920 and this motion is not applied.
  frame({20, 0});  // 940 would be within the margin
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(in.touches()[0].position.x, 920) << "it lifts where it was";
  frame({20, 0});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].position, eng::Vec2(600, 350));
  EXPECT_EQ(in.touches()[0].fingerId, first) << "once the lifted finger is gone its id is free";
}

// The feed cancels its own touches first, then the drag is forgotten without an end of its own.
// The steps of `frame` are written out because calling it would run the drag again.
TEST_F(Fingers, ForgettingAfterALetGoSendsNothingAndStartsOver) {
  frame({0, 0});
  in.releaseAll();
  fingers.forget();
  in.beginFrame();
  for (const eng::Touch& t : in.touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
  ids.nextFrame();
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(fingers.dragging());
}

}  // namespace
