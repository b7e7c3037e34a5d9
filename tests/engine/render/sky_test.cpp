// The backdrop a scene is drawn over: its Sky, or else its camera's background and fog.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using render_testing::EmptyScene;

TEST(SceneBackdrop, WithoutASkyIsTheCamerasFlatBackgroundAndFog) {
  EmptyScene s;
  eng::Camera* camera = s.make<eng::Camera>("Camera");
  camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  // The fog differs from the background on purpose, so that mixing up the two colours would show.
  camera->fogColor = {0.4f, 0.5f, 0.6f, 1};
  camera->fogDensity = 0.02f;
  // A Sky that is switched off must be passed over, or the backdrop would take its colours and
  // haze instead of the camera's.
  s.make<eng::Sky>("Off")->setEnabled(false);
  eng::Backdrop b = eng::sceneBackdrop(s.scene(), *camera);
  EXPECT_TRUE(b.flat());
  EXPECT_EQ(b.horizon, eng::Vec3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(b.fogColor, eng::Vec3(0.4f, 0.5f, 0.6f));
  EXPECT_FLOAT_EQ(b.fogDensity, 0.02f);
}

TEST(SceneBackdrop, ASkyRunsFromItsHorizonUpAndItsHazeFadesIntoTheHorizon) {
  EmptyScene s;
  eng::Camera* camera = s.make<eng::Camera>("Camera");
  // Far from the sky's haze of 0.01, so fog taken from the camera by mistake cannot pass the last
  // check.
  camera->fogDensity = 0.5f;
  eng::Sky* sky = s.make<eng::Sky>("Sky");
  sky->horizonColor = {0.8f, 0.5f, 0.3f, 1};
  sky->zenithColor = {0.1f, 0.1f, 0.3f, 1};
  sky->haze = 0.01f;
  eng::Backdrop b = eng::sceneBackdrop(s.scene(), *camera);
  EXPECT_FALSE(b.flat());
  EXPECT_EQ(b.horizon, eng::Vec3(0.8f, 0.5f, 0.3f));
  EXPECT_EQ(b.zenith, eng::Vec3(0.1f, 0.1f, 0.3f));
  // The fog takes the horizon's colour, not the zenith's or the camera's fogColor. With another
  // colour, distant shapes would stand out against the sky.
  EXPECT_EQ(b.fogColor, b.horizon) << "far shapes fade into the sky behind them";
  EXPECT_FLOAT_EQ(b.fogDensity, 0.01f) << "the camera's own fog is not used";
}

}  // namespace
