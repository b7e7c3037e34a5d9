#include "engine/platform/sdl/sky_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/sky.h"

namespace eng::sdl {

namespace {

// Each corner's direction in the world comes from the inverse of the camera's rotation and
// projection; the fragment's height above the horizon is the upward part of that direction.
const char* const kVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uToWorld;
out vec3 vDirection;
void main() {
  vec4 far = uToWorld * vec4(aCorner, 1.0, 1.0);
  vDirection = far.xyz / far.w;
  // On the far plane: the depth test keeps it to where nothing was drawn.
  gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

// High precision: the direction comes unnormalised from the far plane, hundreds of units long,
// and its squared length overflows a 16-bit float (largest 65504), which flattens the sky.
const char* const kFragment = R"(
precision highp float;
in vec3 vDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
  float up = normalize(vDirection).y;
  // Most of the change happens low down, as in a real sky.
  float t = sqrt(clamp(up, 0.0, 1.0));
  fragColor = vec4(mix(uHorizon, uZenith, t), 1.0);
}
)";

// A triangle that covers the screen from corner to corner.
constexpr float kCorners[] = {-1, -1, 3, -1, -1, 3};

}  // namespace

SkyRenderer::SkyRenderer(const GlApi& gl, RenderStats& stats)
    : gl_(gl), stats_(stats), shader_(gl, kVertex, kFragment), triangle_(gl, {2}) {
  triangle_.upload(kCorners, 6, false);
  toWorld_ = shader_.uniform("uToWorld");
  horizon_ = shader_.uniform("uHorizon");
  zenith_ = shader_.uniform("uZenith");
}

void SkyRenderer::draw(const Backdrop& backdrop, const Camera& camera, Vec2 screen) {
  if (backdrop.flat() || screen.y <= 0) return;
  // Only the camera's turn matters for a sky at infinity: its position is left out.
  Mat4 turn = camera.view();
  turn[3] = Vec4(0, 0, 0, 1);
  Mat4 toWorld = glm::inverse(camera.projection(screen.x / screen.y) * turn);
  gl_.glEnable(GL_DEPTH_TEST);
  gl_.glDepthFunc(GL_LEQUAL);
  gl_.glDepthMask(GL_FALSE);
  gl_.glDisable(GL_CULL_FACE);
  gl_.glDisable(GL_BLEND);
  shader_.use();
  gl_.glUniformMatrix4fv(toWorld_, 1, GL_FALSE, glm::value_ptr(toWorld));
  gl_.glUniform3fv(horizon_, 1, glm::value_ptr(backdrop.horizon));
  gl_.glUniform3fv(zenith_, 1, glm::value_ptr(backdrop.zenith));
  triangle_.draw(stats_);
  gl_.glDepthMask(GL_TRUE);
  gl_.glDepthFunc(GL_LESS);
}

}  // namespace eng::sdl
