/*
 * Checks how an input feed turns raw events into the state a game reads once per frame. Touches
 * and key changes are pushed in at any moment, beginFrame then folds them into a snapshot, and the
 * queries asserted here read that snapshot, so the tests feed, begin a frame and only then assert.
 * Named buttons and axes are worked out from a map of keys, over which a directly set value takes
 * precedence.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

namespace {

using eng::TouchPhase;

TEST(Touches, AFingerStaysListedStationaryUntilTheFrameAfterItEnds) {
  eng::InputFeed in;
  in.touch(3, TouchPhase::Began, {10, 20});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);

  // No event is fed for this frame, so the finger is kept at its last position and reported as
  // Stationary.
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(in.touches()[0].position, eng::Vec2(10, 20));

  in.touch(3, TouchPhase::Moved, {15, 20});
  in.beginFrame();
  EXPECT_EQ(in.touches()[0].deltaPosition, eng::Vec2(5, 0));

  in.touch(3, TouchPhase::Ended, {15, 20});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  // Ended has now been shown for one frame, so this call drops the finger.
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Touches, FingersAreVisitedInTheOrderTheyWentDown) {
  eng::InputFeed in;
  in.touch(7, TouchPhase::Began, {1, 1});
  in.beginFrame();
  in.touch(2, TouchPhase::Began, {2, 2});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touches()[0].fingerId, 7);
  EXPECT_EQ(in.touches()[1].fingerId, 2);
}

TEST(Keys, WentDownIsTrueForExactlyOneFrame) {
  eng::InputFeed in;
  in.setKey("Escape", true);
  in.beginFrame();
  EXPECT_TRUE(in.keyDown("Escape"));
  in.beginFrame();
  EXPECT_FALSE(in.keyDown("Escape"));
  EXPECT_TRUE(in.key("Escape"));
  in.setKey("Escape", false);
  in.beginFrame();
  EXPECT_TRUE(in.keyUp("Escape"));
  EXPECT_FALSE(in.key("Escape"));
}

TEST(NamedInputs, TheMapBindsKeysToButtonsAndAxesAndDirectValuesWin) {
  eng::InputFeed in;
  eng::InputMap map;
  map.buttons["Jump"] = {"Space"};
  // The first list pushes the axis towards +1 and the second towards -1, so holding A alone reads
  // -1.
  map.axes["Horizontal"] = {{"D"}, {"A"}};
  in.setMap(map);
  in.setKey("Space", true);
  in.setKey("A", true);
  in.beginFrame();
  EXPECT_TRUE(in.button("Jump"));
  EXPECT_TRUE(in.buttonDown("Jump"));
  EXPECT_EQ(in.axis("Horizontal"), -1);
  // A is still held, yet the direct 0.25 replaces its -1.
  in.setAxis("Horizontal", 0.25f);
  in.setButton("Crouch", true);
  in.beginFrame();
  EXPECT_FALSE(in.buttonDown("Jump"));
  EXPECT_EQ(in.axis("Horizontal"), 0.25f);
  EXPECT_TRUE(in.buttonDown("Crouch"));
  EXPECT_EQ(in.axis("Unmapped"), 0);
}

TEST(NamedInputs, TheGamesInputMapFileReads) {
  eng::InputMap map =
      eng::InputMap::load(testing_support::readerOf(ZOMBIE_SOURCE_DIR), "assets/input.json");
  EXPECT_EQ(map.buttons.at("Jump"), std::vector<std::string>{"Space"});
  EXPECT_THROW(eng::InputMap::load(testing_support::readerOf("/nonexistent"), "input.json"),
               std::runtime_error);
}

}  // namespace
