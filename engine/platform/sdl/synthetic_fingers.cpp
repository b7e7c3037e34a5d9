// The drag finger of the captured mouse.
#include "engine/platform/sdl/synthetic_fingers.h"

#include <algorithm>

namespace eng::sdl {

namespace {

// The margin comes from the smaller side and applies to all four: an area of 400 by 200 keeps 20
// clear at each edge, and a point exactly on the margin still counts as inside.
bool insideEdges(const Rect& area, Vec2 p) {
  float edge = SyntheticFingers::kEdge * std::min(area.width, area.height);
  return p.x >= area.x + edge && p.x <= area.x + area.width - edge && p.y >= area.y + edge &&
         p.y <= area.y + area.height - edge;
}

}  // namespace

void SyntheticFingers::drag(InputFeed& input, const Rect& area, Vec2 motion) {
  if (!drag_) {
    // The motion of the call that puts the finger down is not applied.
    Finger f{ids_.claim(), {area.x + area.width / 2, area.y + area.height / 2}};
    input.touch(f.id, TouchPhase::Began, f.at, false);
    drag_ = f;
    return;
  }
  if (motion == Vec2(0, 0)) return;
  Vec2 next = drag_->at + motion;
  if (!insideEdges(area, next)) {
    // The finger lifts where it last was; the step that crossed the margin is dropped.
    endDrag(input);
    return;
  }
  drag_->at = next;
  input.touch(drag_->id, TouchPhase::Moved, next, false);
}

void SyntheticFingers::endDrag(InputFeed& input) {
  if (!drag_) return;
  lift(input, *drag_);
  drag_.reset();
}

void SyntheticFingers::forget() {
  if (drag_) ids_.release(drag_->id);
  drag_.reset();
}

void SyntheticFingers::lift(InputFeed& input, const Finger& finger) {
  input.touch(finger.id, TouchPhase::Ended, finger.at, false);
  ids_.release(finger.id);
}

}  // namespace eng::sdl
