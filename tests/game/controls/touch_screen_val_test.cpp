/*
 * Feeds hand-built touches to a TouchScreenVal, one call standing for one frame, and checks which
 * finger it tracks and what movement it returns. The area remembers its finger and last point
 * between calls, so the steps of a test depend on their order. Touches count y from the bottom
 * while the tracker keeps it from the top, so upward movement comes back negative.
 */
#include "game/controls/TouchScreenVal.h"

#include <gtest/gtest.h>

namespace {

using eng::TouchPhase;

constexpr float kHeight = 800;

// The zero vector is the same in every touch, so the movement the tests expect has to come from
// the positions.
eng::Touch at(int finger, TouchPhase phase, eng::Vec2 p) {
  return {finger, p, {0, 0}, phase};
}

class LookArea : public ::testing::Test {
 protected:
  TouchScreenVal area{{200, 0, 800, 700}};
  eng::Vec2 step(const eng::Touch& t) { return area.OnDragDirection(true, {t}, kHeight); }
};

TEST_F(LookArea, AFingerThatBeginsInsideIsTrackedAndReportsEachFramesMovement) {
  EXPECT_EQ(step(at(3, TouchPhase::Began, {500, 300})), eng::Vec2(0, 0)) << "capture frame";
  EXPECT_EQ(area.FingerID, 3);
  EXPECT_EQ(area.controllerPositionTemp, eng::Vec2(500, 500)) << "kept from the top edge";
  EXPECT_EQ(step(at(3, TouchPhase::Moved, {510, 320})), eng::Vec2(10, -20));
  EXPECT_EQ(step(at(3, TouchPhase::Moved, {515, 320})), eng::Vec2(5, 0));
}

TEST_F(LookArea, WithoutFixdragTheDeltaIsTheOffsetFromTheCapturePoint) {
  step(at(1, TouchPhase::Began, {500, 300}));
  area.OnDragDirection(false, {at(1, TouchPhase::Moved, {510, 300})}, kHeight);
  // The finger is 30 pixels from where it was captured, though just 20 from the previous frame's
  // point.
  EXPECT_EQ(area.OnDragDirection(false, {at(1, TouchPhase::Moved, {530, 300})}, kHeight),
            eng::Vec2(30, 0));
}

TEST_F(LookArea, AFingerThatBeginsOutsideAndSlidesInIsNeverTracked) {
  step(at(1, TouchPhase::Began, {100, 300}));
  EXPECT_EQ(step(at(1, TouchPhase::Moved, {400, 300})), eng::Vec2(0, 0));
  EXPECT_EQ(step(at(1, TouchPhase::Moved, {450, 300})), eng::Vec2(0, 0));
  EXPECT_EQ(area.FingerID, -1);
}

TEST_F(LookArea, AFingerComingBackInReportsTheWholeWayFromItsLastPointInside) {
  step(at(1, TouchPhase::Began, {500, 300}));
  step(at(1, TouchPhase::Moved, {900, 300}));
  EXPECT_EQ(step(at(1, TouchPhase::Moved, {1100, 300})), eng::Vec2(0, 0)) << "outside: nothing";
  EXPECT_EQ(step(at(1, TouchPhase::Moved, {1200, 400})), eng::Vec2(0, 0));
  // Measured from (900, 300), the last point inside; the two points outside leave no trace.
  EXPECT_EQ(step(at(1, TouchPhase::Moved, {950, 350})), eng::Vec2(50, -50));
}

TEST_F(LookArea, AFingerLiftedOutsideStillFreesTheAreaForTheNextOne) {
  step(at(1, TouchPhase::Began, {500, 300}));
  step(at(1, TouchPhase::Moved, {1100, 300}));
  step(at(1, TouchPhase::Ended, {1100, 300}));
  EXPECT_EQ(area.FingerID, -1);
  step(at(2, TouchPhase::Began, {600, 300}));
  EXPECT_EQ(area.FingerID, 2);
}

TEST_F(LookArea, ASecondFingerIsIgnoredWhileOneIsTracked) {
  step(at(1, TouchPhase::Began, {500, 300}));
  eng::Vec2 d = area.OnDragDirection(
      true, {at(1, TouchPhase::Stationary, {500, 300}), at(2, TouchPhase::Began, {700, 300})},
      kHeight);
  EXPECT_EQ(d, eng::Vec2(0, 0));
  EXPECT_EQ(area.FingerID, 1);
  EXPECT_EQ(step(at(2, TouchPhase::Moved, {720, 300})), eng::Vec2(0, 0));
}

TEST_F(LookArea, TheAreaEdgesCountAsInside) {
  // The corner itself: 200 + 800 = 1000 and 0 + 700 = 700.
  step(at(1, TouchPhase::Began, {1000, 700}));
  EXPECT_EQ(area.FingerID, 1);
}

}  // namespace
