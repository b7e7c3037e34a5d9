// What a camera's view takes in: balls against its view volume, the ball that holds a placed
// primitive, and the solids a frame sends once what is out of view is left out.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/figure_clips.h"
#include "engine/render/figure_shape.h"
#include "engine/render/solids.h"
#include "engine/render/view_volume.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using render_testing::EmptyScene;

// A camera at the origin looking down -z, 90 degrees high and wide, from 1 m to 100 m.
eng::ViewVolume squareView() {
  return eng::ViewVolume(glm::perspective(glm::radians(90.f), 1.f, 1.f, 100.f));
}

struct BallCase {
  const char* name;
  eng::Ball ball;
  bool seen;
};

TEST(ViewVolume, SeesABallWhenAnyOfItReachesInsideEverySide) {
  const BallCase cases[] = {
      {"ahead", {{0, 0, -10}, 0.5f}, true},
      {"behind", {{0, 0, 10}, 0.5f}, false},
      {"behind but reaching past the eye", {{0, 0, 1.5f}, 3}, true},
      {"nearer than the near plane", {{0, 0, -0.2f}, 0.5f}, false},
      {"beyond the far plane", {{0, 0, -101}, 0.5f}, false},
      {"straddling the far plane", {{0, 0, -100.4f}, 0.5f}, true},
      {"left of the view", {{-12, 0, -10}, 1}, false},
      {"touching the left side", {{-10.5f, 0, -10}, 1}, true},
      {"above the view", {{0, 12, -10}, 1}, false},
      {"below the view", {{0, -12, -10}, 1}, false},
  };
  eng::ViewVolume view = squareView();
  for (const BallCase& c : cases) EXPECT_EQ(view.sees(c.ball), c.seen) << c.name;
}

TEST(ViewVolume, ABallHoldsEveryCornerOfAStretchedTurnedPrimitive) {
  eng::Mat4 model = glm::translate(eng::Mat4(1), eng::Vec3(3, -2, 7)) *
                    glm::rotate(eng::Mat4(1), 0.7f, glm::normalize(eng::Vec3(1, 2, 3))) *
                    glm::scale(eng::Mat4(1), eng::Vec3(4, 0.5f, 9));
  eng::Ball ball = eng::boundsOf(model);
  EXPECT_EQ(ball.centre, eng::Vec3(3, -2, 7));
  float farthest = 0;
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f})
        farthest =
            std::max(farthest, glm::length(eng::Vec3(model * eng::Vec4(x, y, z, 1)) - ball.centre));
  EXPECT_LE(farthest, ball.radius + 1e-4f);
  EXPECT_LE(ball.radius, (4 + 0.5f + 9) / 2 + 1e-4f) << "no larger than the axes need";
}

// The camera of an empty scene at the origin, looking along +z (the view's forward).
struct ViewedScene : EmptyScene {
  ViewedScene() { camera = make<eng::Camera>("Camera"); }
  eng::ViewVolume view() const { return eng::ViewVolume(camera->projection(1) * camera->view()); }
  eng::Camera* camera;
};

TEST(SolidsInView, ShapesAndFiguresOutOfViewAreLeftOutAndCounted) {
  ViewedScene s;
  s.make<eng::MeshShape>("Ahead", {0, 0, 10});
  s.make<eng::MeshShape>("Behind", {0, 0, -10});
  s.make<eng::FigureShape>("FigureAhead", {1, 0, 12});
  s.make<eng::FigureShape>("FigureBehind", {1, 0, -12});
  auto* capsule = s.make<eng::MeshShape>("CapsuleAcrossTheEdge", {0, 0, -3});
  capsule->shape = eng::ShapeKind::Capsule;
  capsule->size = {1, 20, 1};
  capsule->object().local().rotation = glm::angleAxis(glm::radians(90.f), eng::Vec3(1, 0, 0));

  eng::FigureClips clips;
  eng::SolidsInView seen = eng::collectSolids(s.scene(), clips, s.view());
  EXPECT_EQ(seen.shapes, 5);
  EXPECT_EQ(seen.shapesSeen, 3);
  std::vector<eng::Solid> all = eng::collectSolids(s.scene(), clips);
  size_t figureParts = 0;
  for (const eng::Solid& solid : all) figureParts += solid.model[3].z > 11;
  // The box ahead, one figure's parts and the capsule's end and body that reach forward.
  EXPECT_EQ(seen.solids.size(), 1 + figureParts + 2);
  for (const eng::Solid& solid : seen.solids) EXPECT_GT(solid.model[3].z, -6);
}

}  // namespace
