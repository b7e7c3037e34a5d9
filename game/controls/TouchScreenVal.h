// The look drag area: follows one finger that begins inside a screen rectangle and reports how
// far it moved since the previous call.
//
// Contracts:
// - Only a finger whose touch *begins* inside AreaTouch is tracked; one that slides in from
//   outside never is, and further fingers are ignored while one is tracked.
// - While the tracked finger is outside the area no delta is produced and the reference point
//   stays, so its first frame back yields one delta covering the whole way from its last point
//   inside.
// - The tracked finger is let go when its touch ends or is cancelled, wherever it then is.
// - Points are kept with y measured down from the top edge, so a drag up gives a negative y.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

class TouchScreenVal {
 public:
  // Touch coordinates: origin at the bottom-left corner, y up; edges count as inside.
  eng::Rect AreaTouch;
  eng::Vec2 controllerPositionTemp{0, 0};
  eng::Vec2 controllerPositionNext{0, 0};
  int FingerID = -1;

  explicit TouchScreenVal(eng::Rect area) : AreaTouch(area) {}

  // This frame's drag delta. With `fixdrag` the reference follows the finger, so each call
  // measures only the movement since the last one; without it, the offset from the capture
  // point.
  eng::Vec2 OnDragDirection(bool fixdrag, const std::vector<eng::Touch>& touches,
                            float screenHeight);
};
