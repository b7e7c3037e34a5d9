// The fingers the window makes up: the captured mouse's drag over the look area, controls held
// down by buttons, and finding a control on screen.
#include "engine/platform/sdl/synthetic_fingers.h"

#include <gtest/gtest.h>

#include "engine/gui/screen_image.h"
#include "tests/support/test_runtime.h"

namespace {

using eng::TouchPhase;

const eng::Rect kLookArea{200, 0, 800, 700};  // middle (600, 350); edge margin 70

class Fingers : public ::testing::Test {
 protected:
  Fingers() {
    eng::InputMap map;
    map.buttons["Fire"] = {"Mouse Left"};
    map.buttons["Zoom"] = {"Mouse Right"};
    map.touches = {{"Fire", "Fire"}, {"Zoom", "Scope"}};
    in.setMap(map);
  }
  // One window frame: the made-up fingers, then the snapshot.
  void frame(eng::Vec2 motion) {
    fingers.drag(in, kLookArea, motion);
    fingers.pressHeldControls(in, locate);
    in.beginFrame();
    ids.nextFrame();
  }
  const eng::Touch* finger(int id) const {
    for (const eng::Touch& t : in.touches())
      if (t.fingerId == id) return &t;
    return nullptr;
  }

  eng::Input in;
  eng::sdl::TouchIds ids;
  eng::sdl::SyntheticFingers fingers{ids};
  eng::sdl::SyntheticFingers::Locate locate = [](const std::string& control) {
    if (control == "Fire") return std::optional<eng::Vec2>(eng::Vec2(1150, 100));
    return std::optional<eng::Vec2>();
  };
};

TEST_F(Fingers, TheDragGoesDownInTheMiddleAndFollowsTheMotion) {
  frame({5, 5});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].position, eng::Vec2(600, 350)) << "the first motion only puts it down";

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
  frame({20, 0});  // 940 would be within the margin
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(in.touches()[0].position.x, 920) << "it lifts where it was";
  frame({20, 0});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].position, eng::Vec2(600, 350));
  EXPECT_EQ(in.touches()[0].fingerId, first) << "once the lifted finger is gone its id is free";
}

TEST_F(Fingers, AHeldButtonRestsAFingerOnItsControlUntilLetGo) {
  in.setKey("Mouse Left", true);
  frame({0, 0});
  ASSERT_EQ(in.touchCount(), 2);
  const eng::Touch& drag = in.touches()[0];
  const eng::Touch* fire = finger(in.touches()[1].fingerId);
  EXPECT_NE(fire->fingerId, drag.fingerId);
  EXPECT_NE(fire->fingerId, 0) << "finger 0 is the uncaptured mouse's";
  EXPECT_EQ(fire->position, eng::Vec2(1150, 100));
  EXPECT_EQ(fire->phase, TouchPhase::Began);
  int fireId = fire->fingerId;

  frame({0, 0});
  EXPECT_EQ(finger(fireId)->phase, TouchPhase::Stationary);
  in.setKey("Mouse Left", false);
  frame({0, 0});
  EXPECT_EQ(finger(fireId)->phase, TouchPhase::Ended);
  frame({0, 0});
  EXPECT_FALSE(finger(fireId));
}

TEST_F(Fingers, AControlThatCannotBeFoundIsNotPressed) {
  in.setKey("Mouse Right", true);
  frame({0, 0});
  EXPECT_EQ(in.touchCount(), 1) << "only the drag: there is no Scope on screen";
}

TEST_F(Fingers, ForgettingAfterALetGoSendsNothingAndStartsOver) {
  in.setKey("Mouse Left", true);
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

TEST(LocateControl, FindsTheMiddleOfAShownScreenImageByNameOrPath) {
  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
  t.rt().loadNow("empty");
  t.rt().setScreen({1000, 500});
  // A weapon model's part of the same name, earlier in the scene, is not the control.
  t.rt().scene().create("Fire", t.rt().scene().create("Gun"));
  eng::SceneObject* canvas = t.rt().scene().create("Canvas");
  eng::SceneObject* fire = t.rt().scene().create("Fire", canvas);
  auto* image = fire->add<eng::ScreenImage>();
  image->position = {0.8f, 0.1f};
  image->inset = {0, 0, 100, 60};

  EXPECT_EQ(eng::sdl::locateControl(t.rt(), "Fire"), eng::Vec2(850, 80));
  EXPECT_EQ(eng::sdl::locateControl(t.rt(), "Canvas/Fire"), eng::Vec2(850, 80));
  EXPECT_FALSE(eng::sdl::locateControl(t.rt(), "Canvas"))
      << "an object with no screen image is not a control";
  EXPECT_FALSE(eng::sdl::locateControl(t.rt(), "Nowhere"));
  canvas->setActive(false);
  EXPECT_FALSE(eng::sdl::locateControl(t.rt(), "Fire")) << "a hidden control cannot be pressed";
}

}  // namespace
