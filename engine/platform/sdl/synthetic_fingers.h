// The finger that no hand puts on the screen, so that a desktop player looks the way a phone's
// player does: the captured mouse (Input::capturePointer) drags a finger over the area the game
// asked for, as a thumb drags over the look area. The finger goes down in the middle of the
// area; when a step would take it closer than kEdge of the area's smaller side to an edge it
// lifts there, and goes down in the middle again at the next call. (The fingers that held
// buttons rest on their controls are the engine input's own.)
//
// Its id is claimed from the TouchIds the real fingers use, so every finger down has its own.
// No SDL here: the event pump calls it once per window frame, before the frame's input
// snapshot is taken.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/platform/sdl/touch_ids.h"

namespace eng::sdl {

class SyntheticFingers {
 public:
  static constexpr float kEdge = 0.1f;

  explicit SyntheticFingers(TouchIds& ids) : ids_(ids) {}

  // `area` and `motion` in touch coordinates (origin bottom-left, y up).
  void drag(InputFeed& input, const Rect& area, Vec2 motion);
  // Lifts the drag finger, if one is down.
  void endDrag(InputFeed& input);
  // Starts over with no finger down, sending nothing: for after Input::releaseAll(), which has
  // already cancelled them.
  void forget();

  bool dragging() const { return drag_.has_value(); }

 private:
  struct Finger {
    int id;
    Vec2 at;
  };
  void lift(InputFeed& input, const Finger& finger);

  TouchIds& ids_;
  std::optional<Finger> drag_;
};

}  // namespace eng::sdl
