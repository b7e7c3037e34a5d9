// What one painter has asked of the GPU since its counts were last reset: draw calls and the
// triangles they draw, and the scene's shapes and figures against those sent to be drawn (the
// rest were out of view). The painter owns the counts and hands them to its renderers; the
// benches reset and read them through the painter.
#pragma once

namespace eng::sdl {

struct RenderStats {
  long drawCalls = 0;
  long triangles = 0;
  long shapes = 0, shapesDrawn = 0;

  // One draw call of `count` triangles.
  void countDraw(long count) {
    ++drawCalls;
    triangles += count;
  }
};

}  // namespace eng::sdl
