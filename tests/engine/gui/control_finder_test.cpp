// Finding an on-screen control: by path or by name, only while it is shown.
#include "engine/gui/control_finder.h"

#include <gtest/gtest.h>

#include "engine/gui/screen_image.h"
#include "tests/support/test_runtime.h"

namespace {

TEST(ControlFinder, FindsTheMiddleOfAShownScreenImageByNameOrPath) {
  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
  t.rt().loadNow("empty");
  t.rt().setScreen({1000, 500});
  eng::Scene& scene = t.rt().scene();
  // A weapon model's part of the same name, earlier in the scene, is not the control.
  scene.create("Fire", scene.create("Gun"));
  eng::SceneObject* canvas = scene.create("Canvas");
  eng::SceneObject* fire = scene.create("Fire", canvas);
  auto* image = fire->add<eng::ScreenImage>();
  image->position = {0.8f, 0.1f};
  image->inset = {0, 0, 100, 60};

  EXPECT_EQ(eng::findControlCentre(scene, "Fire"), eng::Vec2(850, 80));
  EXPECT_EQ(eng::findControlCentre(scene, "Canvas/Fire"), eng::Vec2(850, 80));
  EXPECT_FALSE(eng::findControlCentre(scene, "Canvas"))
      << "an object with no screen image is not a control";
  EXPECT_FALSE(eng::findControlCentre(scene, "Nowhere"));
  canvas->setActive(false);
  EXPECT_FALSE(eng::findControlCentre(scene, "Fire")) << "a hidden control cannot be pressed";
}

}  // namespace
