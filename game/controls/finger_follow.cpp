/*
 * Turns one finger's successive positions into movement per call, keeping its id and last point in
 * between.
 */
#include "game/controls/finger_follow.h"

namespace {

const eng::Touch* find(const std::vector<eng::Touch>& touches, int finger) {
  for (const eng::Touch& t : touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool lifted(const eng::Touch& t) {
  return t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
}

}  // namespace

eng::Vec2 FingerFollow::follow(int wanted, const std::vector<eng::Touch>& touches) {
  if (finger_ < 0) {
    const eng::Touch* t = wanted >= 0 ? find(touches, wanted) : nullptr;
    if (!t || lifted(*t)) return {0, 0};
    finger_ = wanted;
    last_ = t->position;
    // There is no stored point to subtract yet, so the touch's own delta serves.
    return t->deltaPosition;
  }
  const eng::Touch* t = find(touches, finger_);
  if (!t) {
    finger_ = -1;
    return {0, 0};
  }
  eng::Vec2 moved = t->position - last_;
  last_ = t->position;
  // Letting go after measuring keeps the lifting frame's movement.
  if (lifted(*t)) finger_ = -1;
  return moved;
}
