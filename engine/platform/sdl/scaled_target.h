// Where the 3D view is drawn when it is drawn at less than the screen's resolution: a
// framebuffer of the reduced size (a colour texture and a depth renderbuffer), made when first
// needed and again when the size changes, then stretched over the whole screen by one
// screen-covering pair of triangles. (A framebuffer blit would do the same in one call, but
// Mesa's software renderer takes several times as long over it.) Needs the window's context
// to be current for its whole life.
//
// A view that divides the screen exactly (each of its pixels covers 2 x 2 or 3 x 3 ... of the
// screen's) is stretched by repeating its pixels; any other is filtered, since pixels repeated
// unevenly make edges crawl as the view turns. Filtering a whole multiple would only soften
// the picture, and costs more on a software renderer.
//
// On Mesa's software renderer (llvmpipe) a filtered stretch of a phone's screen costs more
// than a 75 % view saves; a 50 % one, repeated, pays. That renderer has a fast path for a
// screen-aligned rectangle whose shader only samples a BGRA texture (about a third of the
// general path's time for this stretch), but it takes it only when the framebuffer drawn into
// has no depth buffer. The window has one, since the full-resolution view is drawn straight
// into it; a window without one would have that view drawn into a framebuffer of its own and
// copied over, which makes full resolution (and the automatic share, which starts there)
// slower by more than the fast stretch saves. So the stretch keeps the general path.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/sdl/gl_objects.h"

namespace eng::sdl {

class ScaledTarget {
 public:
  // Draws through `gl` and counts its draws in `stats`; both must outlive it.
  ScaledTarget(const GlApi& gl, RenderStats& stats);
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

  const GlApi& gl_;
  RenderStats& stats_;
  ShaderProgram shader_;
  GlMesh triangle_;  // a single attribute of 2 floats
  GLint sampler_;
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  GLint filter_ = 0;  // the colour texture's, 0 until first stretched
  Vec2 size_{0, 0};
};

// Whether `screen` is `view` enlarged a whole number of times (two at least) both ways.
bool dividesExactly(Vec2 view, Vec2 screen);
// The whole pixels of a `screen` drawn at `scale`, one at least each way.
Vec2 scaledSize(Vec2 screen, float scale);

}  // namespace eng::sdl
