// The strips along the screen's left and right edges where the game's touch areas take a touch
// before the system's back gesture does (gesture navigation, Android 10 and later).
//
// Contracts:
// - An area counts for an edge when it reaches it (x at 0, or its right side at the screen's).
// - Its strip is kStripDp wide against that edge and as tall as the area, but no edge gets more
//   than kEdgeLimitDp of strips in all: the system honours no more and drops the rest. An area
//   taller than what is left of that is cut to it around its own middle, where a thumb rests;
//   the areas are served in their order.
// - Areas come as the game measures touches (pixels, y up from the bottom); strips go out as
//   the system wants them (pixels, y down from the top).
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eng {

inline constexpr float kGestureStripDp = 48;
inline constexpr float kGestureEdgeLimitDp = 200;

std::vector<Rect> gestureStrips(const std::vector<Rect>& touchAreas, Vec2 screen,
                                float pixelsPerDp);

}  // namespace eng
