// Fingers that no hand puts on the screen, so that a desktop player works the touch controls
// the way a phone's player does:
//
//   drag()               the captured mouse (Input::capturePointer): its motion drags a finger
//                        over the area the game asked for, as a thumb drags over the look area.
//                        The finger goes down in the middle of the area; when a step would take
//                        it closer than kEdge of the area's smaller side to an edge it lifts
//                        there, and goes down in the middle again at the next call.
//   pressHeldControls()  each button that the input map binds to an on-screen control
//                        (InputMap::touches) keeps a finger resting on the middle of that
//                        control's screen image, from the first call that sees the button held
//                        to the first that sees it let go. A control that cannot be found
//                        (absent, hidden, no screen image) is not pressed.
//
// Ids are claimed from the TouchIds the real fingers use, so every finger down has its own.
// No SDL here: the event pump calls these once per window frame, before the frame's input
// snapshot is taken.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/platform/sdl/touch_ids.h"

namespace eng {
class Runtime;
}

namespace eng::sdl {

class SyntheticFingers {
 public:
  static constexpr float kEdge = 0.1f;

  // The middle of a named control's screen image in touch coordinates; none when unavailable.
  using Locate = std::function<std::optional<Vec2>(const std::string& control)>;

  explicit SyntheticFingers(TouchIds& ids) : ids_(ids) {}

  // `area` and `motion` in touch coordinates (origin bottom-left, y up).
  void drag(Input& input, const Rect& area, Vec2 motion);
  // Lifts the drag finger, if one is down.
  void endDrag(Input& input);
  void pressHeldControls(Input& input, const Locate& locate);
  // Starts over with no finger down, sending nothing: for after Input::releaseAll(), which has
  // already cancelled them.
  void forget();

  bool dragging() const { return drag_.has_value(); }

 private:
  struct Finger {
    int id;
    Vec2 at;
  };
  void lift(Input& input, const Finger& finger);

  TouchIds& ids_;
  std::optional<Finger> drag_;
  std::map<std::string, Finger> pressed_;  // by button
};

// The Locate of the running scene: the object found by path, else by name, that is active
// and carries a running ScreenImage.
std::optional<Vec2> locateControl(Runtime& rt, const std::string& control);

}  // namespace eng::sdl
