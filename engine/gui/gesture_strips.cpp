/*
 * Goes through the touch areas in order and takes each strip's height out of what its edge has
 * left; an area as wide as the screen draws on both edges.
 */
#include "engine/gui/gesture_strips.h"

#include <algorithm>

namespace eng {

std::vector<Rect> gestureStrips(const std::vector<Rect>& touchAreas, Vec2 screen,
                                float pixelsPerDp) {
  // Half the screen at most, so the two edges' strips never overlap.
  const float width = std::min(kGestureStripDp * pixelsPerDp, screen.x / 2);
  float leftFor[2] = {kGestureEdgeLimitDp * pixelsPerDp, kGestureEdgeLimitDp * pixelsPerDp};
  std::vector<Rect> strips;
  for (const Rect& area : touchAreas) {
    const bool reaches[2] = {area.x <= 0, area.x + area.width >= screen.x};
    for (int edge = 0; edge < 2; ++edge) {
      const float bottom = std::max(area.y, 0.0f), top = std::min(area.y + area.height, screen.y);
      const float height = std::min(top - bottom, leftFor[edge]);
      if (!reaches[edge] || height <= 0) continue;
      leftFor[edge] -= height;
      const float middle = (bottom + top) / 2;
      // With 200 left, an area from 0 to 300 gets 50 to 250.
      const float low = std::clamp(middle - height / 2, bottom, top - height);
      strips.push_back(
          {edge == 0 ? 0 : screen.x - width, screen.y - (low + height), width, height});
    }
  }
  return strips;
}

}  // namespace eng
