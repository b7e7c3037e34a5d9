/*
 * Plays touches on on-screen buttons and checks what they leave behind: the pressed look, the id
 * of the finger that holds the button and the messages sent to a receiver. The touch helpers each
 * run a frame, so results can be read straight after them. A press must begin on the button; from
 * then on that one finger decides between hold, upInside and upOutside. The button scans the
 * touches in each GUI pass while its object is active.
 */
#include "game/controls/ControllerGUIButton.h"

#include <gtest/gtest.h>

#include "tests/game/controls/controls_fixture.h"

namespace {

using controls_testing::ControlsRuntime;
using controls_testing::MessageLog;
using Messages = std::vector<std::string>;

constexpr eng::Vec2 kOn{150, 150};
constexpr eng::Vec2 kOff{250, 150};

class TouchButton : public ::testing::Test {
 protected:
  ControlsRuntime t{"buttons"};
  ControllerGUIButton& button = t.at<ControllerGUIButton>("Button");
  MessageLog& log = t.at<MessageLog>("Receiver");
  const std::string& texture() { return t.at<eng::ScreenImage>("Button").texture; }

  void SetUp() override { t.frames(1); }
};

TEST_F(TouchButton, APressShowsTheOverTextureAndTheLaterPassOfThatFrameAlreadyHolds) {
  t.press(1, kOn);
  EXPECT_TRUE(button.isOverImage);
  EXPECT_EQ(texture(), "over");
  EXPECT_EQ(button.lastFingerId, 1);
  // The first pass of the frame sees the press and sends down; the next one finds the finger
  // already registered and sends hold.
  EXPECT_EQ(log.got, (Messages{"down", "hold"}));
}

TEST_F(TouchButton, TheHoldMessageGoesOutInEveryGuiPass) {
  t.press(1, kOn);
  // The frame of the press has logged a hold of its own, which would spoil the count.
  log.got.clear();
  t.frames(3);
  EXPECT_EQ(log.count("hold"), 3 * eng::Gui::kPasses);
  EXPECT_TRUE(button.isOverImage);
}

TEST_F(TouchButton, LiftingOnTheButtonReleasesItInside) {
  t.press(1, kOn);
  t.lift(1, kOn);
  EXPECT_FALSE(button.isOverImage);
  EXPECT_EQ(texture(), "normal");
  EXPECT_EQ(button.lastFingerId, -1);
  EXPECT_EQ(log.got.back(), "upInside");
  EXPECT_EQ(log.count("upInside"), 1);
}

TEST_F(TouchButton, ACancelledTouchOnTheButtonCountsAsAReleaseInside) {
  t.press(1, kOn);
  t.touch(1, eng::TouchPhase::Canceled, kOn);
  EXPECT_EQ(log.got.back(), "upInside");
  EXPECT_FALSE(button.isOverImage);
}

TEST_F(TouchButton, SlidingOffReleasesItAndSlidingBackDoesNotPressItAgain) {
  t.press(1, kOn);
  t.move(1, kOff);
  EXPECT_FALSE(button.isOverImage);
  EXPECT_EQ(log.count("upOutside"), 1);
  log.got.clear();
  // The finger returns as a moving touch, not a beginning one, and so cannot press.
  t.move(1, kOn);
  t.frames(2);
  EXPECT_FALSE(button.isOverImage);
  EXPECT_TRUE(log.got.empty());
}

TEST_F(TouchButton, LiftingOffTheButtonInOneStepReleasesItOutside) {
  t.press(1, kOn);
  t.lift(1, kOff);
  EXPECT_EQ(log.got.back(), "upOutside");
  EXPECT_EQ(log.count("upOutside"), 1);
  EXPECT_FALSE(button.isOverImage);
}

TEST_F(TouchButton, ASecondFingerOnAPressedButtonIsIgnored) {
  t.press(1, kOn);
  t.press(2, kOn + eng::Vec2(10, 10));
  EXPECT_EQ(button.lastFingerId, 1);
  EXPECT_EQ(log.count("down"), 1);
  t.lift(2, kOn);
  EXPECT_TRUE(button.isOverImage) << "only the pressing finger releases it";
  EXPECT_EQ(log.count("upInside"), 0);
}

TEST_F(TouchButton, AFingerThatLandsBesideItAndSlidesOnDoesNotPressIt) {
  t.press(1, kOff);
  t.move(1, kOn);
  EXPECT_FALSE(button.isOverImage);
  EXPECT_TRUE(log.got.empty());
}

TEST_F(TouchButton, WithoutAnOverTextureItSendsItsMessagesButNeverLooksPressed) {
  auto& plain = t.at<ControllerGUIButton>("NoOverTexture");
  t.press(1, {350, 150});
  EXPECT_EQ(plain.lastFingerId, 1);
  EXPECT_EQ(log.count("down"), 1);
  EXPECT_FALSE(plain.isOverImage);
}

TEST_F(TouchButton, WithoutANormalTextureAResetLeavesItLookingPressed) {
  auto& bare = t.at<ControllerGUIButton>("NoNormalTexture");
  t.press(1, {550, 150});
  t.lift(1, {550, 150});
  t.frames(1);
  // The finger is let go although the look stays, so lastFingerId and not isOverImage tells
  // whether this button is held.
  EXPECT_EQ(bare.lastFingerId, -1);
  EXPECT_TRUE(bare.isOverImage);
}

TEST_F(TouchButton, HiddenWhilePressedItStaysPressedUntilItsFirstScanOnceShownAgain) {
  t.press(1, kOn);
  // A hidden button does not scan, so it misses the lift and sends no message for it.
  t.find("Button").setActive(false);
  t.lift(1, kOn);
  t.frames(2);
  EXPECT_TRUE(button.isOverImage);
  EXPECT_EQ(log.count("upInside"), 0);
  t.find("Button").setActive(true);
  t.frames(1);
  EXPECT_FALSE(button.isOverImage) << "no finger down: the scan resets it";
}

}  // namespace
