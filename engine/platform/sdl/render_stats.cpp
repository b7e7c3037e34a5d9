/*
 * Hands out one process-wide RenderStats, built on the first call.
 */
#include "engine/platform/sdl/render_stats.h"

namespace eng::sdl {

RenderStats& renderStats() {
  static RenderStats stats;
  return stats;
}

}  // namespace eng::sdl
