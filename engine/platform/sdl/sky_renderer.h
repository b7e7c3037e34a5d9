// Draws the sky behind a scene: one screen-filling triangle whose colour runs from the
// backdrop's horizon colour (at the horizon and below it) to its zenith colour straight up,
// following the camera's turn, so looking up shows more of the upper colour. It is drawn after
// the scene, on the far plane, so the depth test leaves it only where nothing else was drawn
// (no pixel is shaded twice); it writes no depth.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/sdl/gl_objects.h"

namespace eng {
class Camera;
struct Backdrop;
}  // namespace eng

namespace eng::sdl {

class SkyRenderer {
 public:
  // Draws through `gl` and counts its draws in `stats`; both must outlive it.
  SkyRenderer(const GlApi& gl, RenderStats& stats);

  // Draws `backdrop` (engine/render/sky.h) as `camera` sees it wherever the `screen`-pixel
  // drawable's depth is still clear; a flat backdrop is left to the clear colour and draws
  // nothing. Leaves the depth test on.
  void draw(const Backdrop& backdrop, const Camera& camera, Vec2 screen);

 private:
  const GlApi& gl_;
  RenderStats& stats_;
  ShaderProgram shader_;
  GlMesh triangle_;  // a single attribute of 2 floats
  GLint toWorld_, horizon_, zenith_;
};

}  // namespace eng::sdl
