// What the GL renderers have asked of the GPU since the counts were last reset: draw calls and
// the triangles they draw. Process-wide, as there is one GL context; the benches read it.
#pragma once

namespace eng::sdl {

struct RenderStats {
  long drawCalls = 0;
  long triangles = 0;
};

RenderStats& renderStats();

// One draw call of `triangles` triangles.
inline void countDraw(long triangles) {
  RenderStats& stats = renderStats();
  ++stats.drawCalls;
  stats.triangles += triangles;
}

}  // namespace eng::sdl
