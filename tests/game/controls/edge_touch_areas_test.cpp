// On a map at a phone's shape, the touch controls' layout keeps a strip of the left edge from the
// system's back gesture: the joystick's area starts at that edge.
#include <gtest/gtest.h>

#include "engine/gui/gesture_strips.h"
#include "game/controls/touch_areas.h"
#include "game/state/selectionLevel.h"
#include "tests/support/test_runtime.h"

namespace {

TEST(EdgeTouchAreas, TheJoysticksAreaGivesAStripAtTheLeftEdgeAndTheMenusNone) {
  testing_support::TestRuntime t;
  t.rt().setScreen({2400, 1080});
  t.rt().loadNow("mymainmenu");
  t.frames(1);
  EXPECT_TRUE(game::edgeTouchAreas(t.rt().scene()).empty());

  selectionLevel::currentlvl(t.rt()) = 1;
  t.rt().loadNow("level1");
  t.frames(2);
  const float perDp = t.rt().layout().pixelsPerDp();
  std::vector<eng::Rect> strips =
      eng::gestureStrips(game::edgeTouchAreas(t.rt().scene()), {2400, 1080}, perDp);
  ASSERT_FALSE(strips.empty());
  float leftEdge = 0;
  for (const eng::Rect& s : strips) {
    EXPECT_TRUE(s.x == 0 || s.x + s.width == 2400) << "a strip against an edge";
    if (s.x == 0) leftEdge += s.height;
  }
  EXPECT_GT(leftEdge, 0) << "the joystick's edge";
  EXPECT_LE(leftEdge, eng::kGestureEdgeLimitDp * perDp + 0.5f) << "within the system's limit";
}

}  // namespace
