// Where the 3D view is drawn when it is drawn at less than the screen's resolution: a
// framebuffer of the reduced size (a colour texture and a depth renderbuffer), made when first
// needed and again when the size changes, then stretched over the whole screen by one
// filtered, screen-covering triangle. (A framebuffer blit would do the same in one call, but
// Mesa's software renderer takes several times as long over it.) Needs the window's context
// to be current for its whole life.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/sdl/gl_objects.h"

namespace eng::sdl {

class ScaledTarget {
 public:
  ScaledTarget();
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // Binds a framebuffer of `size` whole pixels for drawing; throws PlatformError when the GL
  // cannot make one.
  void bind(Vec2 size);
  // Binds the window's framebuffer again and stretches what was drawn over its `screen`
  // pixels (the viewport is left at the screen).
  void present(Vec2 screen);

 private:
  void release();

  ShaderProgram shader_;
  GlMesh triangle_{{2}};
  GLint sampler_;
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  Vec2 size_{0, 0};
};

// The whole pixels of a `screen` drawn at `scale`, one at least each way.
Vec2 scaledSize(Vec2 screen, float scale);

}  // namespace eng::sdl
