// Camera and Light: which one a scene uses, and where the camera puts what it looks at.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using render_testing::EmptyScene;

// Scene order walks each root's children before the next root, so Eye, under Rig, comes ahead of
// Later although it is not a root itself.
TEST(MainCamera, IsTheFirstRunningCameraInSceneOrder) {
  EmptyScene s;
  EXPECT_EQ(eng::mainCamera(s.scene()), nullptr);
  eng::Camera* hidden = s.make<eng::Camera>("Hidden");
  eng::Camera* disabled = s.make<eng::Camera>("Disabled");
  eng::SceneObject* rig = s.scene().create("Rig");
  eng::Camera* child = s.make<eng::Camera>("Eye", {}, rig);
  eng::Camera* later = s.make<eng::Camera>("Later");
  hidden->object().setActive(false);
  disabled->setEnabled(false);
  EXPECT_EQ(eng::mainCamera(s.scene()), child) << "the child of an earlier root comes first";
  // Switching off the parent takes its child out of the running too, though the child's own flags
  // are untouched.
  rig->setActive(false);
  EXPECT_EQ(eng::mainCamera(s.scene()), later);
}

TEST(Camera, LooksAlongItsForwardWithItsRightOnTheRightOfTheScreen) {
  EmptyScene s;
  eng::Camera* camera = s.make<eng::Camera>("Camera", {1, 2, 3});
  // A turned camera away from the origin shows mistakes that the default placement would hide,
  // such as applying the rotation and the translation in the wrong order.
  camera->object().local().rotation = eng::quatFromEulerDegrees({0, 90, 0});
  eng::SceneObject& o = camera->object();
  eng::Mat4 clip = camera->projection(1.6f) * camera->view();
  auto onScreen = [&](eng::Vec3 world) {
    eng::Vec4 p = clip * eng::Vec4(world, 1);
    // Dividing by w brings the point to screen coordinates, where the visible range on x and y is
    // -1 to 1 and the middle of the screen is 0.
    return eng::Vec3(p) / p.w;
  };
  eng::Vec3 ahead = onScreen(o.worldPosition() + o.forward() * 10.f);
  EXPECT_NEAR(ahead.x, 0, 1e-5);
  EXPECT_NEAR(ahead.y, 0, 1e-5);
  // The depth must lie strictly between -1 and 1, or the point would be cut off by the near or far
  // plane.
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  // The sideways step is taken from a point ten units ahead, so a mirrored view would give a
  // negative x here.
  EXPECT_GT(onScreen(o.worldPosition() + o.forward() * 10.f + o.right()).x, 0.05f);
  EXPECT_GT(onScreen(o.worldPosition() + o.forward() * 10.f + o.up()).y, 0.05f);
  // This point stays undivided: the division by a negative w would flip its signs and hide that it
  // lies behind.
  eng::Vec4 behind = clip * eng::Vec4(o.worldPosition() - o.forward() * 10.f, 1);
  EXPECT_LT(behind.w, 0) << "what is behind the camera is not drawn";
}

TEST(Camera, TheFieldOfViewIsVertical) {
  EmptyScene s;
  eng::Camera* camera = s.make<eng::Camera>("Camera");
  camera->fieldOfView = 90;
  eng::Mat4 clip = camera->projection(2.0f) * camera->view();
  // At 90 degrees a point as far up as it is ahead sits on the top edge.
  eng::Vec4 edge = clip * eng::Vec4(0, 5, 5, 1);
  // With an aspect of 2, a horizontal angle of 90 degrees would put this point at 2, twice as high
  // as the edge, so the check tells the two readings apart.
  EXPECT_NEAR(edge.y / edge.w, 1, 1e-5);
}

TEST(SceneLighting, ComesFromTheFirstRunningLightAlongItsForward) {
  EmptyScene s;
  // Taken before the scene has a light, so this is what a scene without one is lit by.
  eng::Lighting fallback = eng::sceneLighting(s.scene());
  EXPECT_NEAR(glm::length(fallback.direction), 1, 1e-5);
  EXPECT_LT(fallback.direction.y, 0) << "the stand-in light falls from above";

  eng::Light* off = s.make<eng::Light>("Off");
  off->setEnabled(false);
  eng::Light* sun = s.make<eng::Light>("Sun");
  sun->object().local().rotation = eng::quatFromEulerDegrees({90, 0, 0});
  sun->color = {1, 0.5f, 0.25f, 1};
  sun->intensity = 2;
  sun->ambient = {0.1f, 0.2f, 0.3f, 1};
  eng::Lighting l = eng::sceneLighting(s.scene());
  EXPECT_NEAR(l.direction.y, -1, 1e-5) << "pitched 90 degrees, the light points straight down";
  // The colour is multiplied by the intensity: (1, 0.5, 0.25) times 2. The ambient colour below is
  // passed on without it.
  EXPECT_EQ(l.color, eng::Vec3(2, 1, 0.5f));
  EXPECT_EQ(l.ambient, eng::Vec3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(l.fillColor, eng::Vec3(0)) << "no fill light unless the scene asks for one";
}

TEST(SceneLighting, TheFillLightFallsAsSteeplyFromTheOtherSide) {
  EmptyScene s;
  eng::Light* sun = s.make<eng::Light>("Sun");
  // Pitch and yaw together give the direction a part on all three axes, so a sign kept or flipped
  // by mistake shows on x or z.
  sun->object().local().rotation = eng::quatFromEulerDegrees({40, 30, 0});
  sun->color = {1, 0.8f, 0.6f, 1};
  sun->intensity = 0.5f;
  sun->fill = 0.4f;
  eng::Lighting l = eng::sceneLighting(s.scene());
  // The fill direction is the light's own turned half a circle about the vertical: the same y,
  // with x and z negated.
  EXPECT_NEAR(l.fillDirection.y, l.direction.y, 1e-6);
  EXPECT_NEAR(l.fillDirection.x, -l.direction.x, 1e-6);
  EXPECT_NEAR(l.fillDirection.z, -l.direction.z, 1e-6);
  // Colour, intensity and fill multiply: 1 * 0.5 * 0.4 is 0.2 for red, and 0.6 * 0.5 * 0.4 is 0.12
  // for blue.
  EXPECT_NEAR(l.fillColor.r, 0.2f, 1e-6);
  EXPECT_NEAR(l.fillColor.b, 0.12f, 1e-6);
  // A fill above 1 counts as 1, which makes the fill colour equal to the light's.
  sun->fill = 3;
  EXPECT_EQ(eng::sceneLighting(s.scene()).fillColor, l.color) << "never brighter than the light";
}

}  // namespace
