// Following one finger wherever it goes, by its id: how far it moved since the last call. The
// input hub follows the finger that holds the fire button, so that one thumb fires and aims.
//
// Contracts:
// - follow(id) with a new id takes that finger and yields its movement in this frame (the
//   button it pressed saw it a frame ago); each later call yields the movement since the call
//   before, in touch coordinates (origin bottom-left, y up), the frame it lifts included.
// - The finger is let go when it lifts, is cancelled or is no longer listed; following() then
//   says false until follow() is given a finger that is down.
// - follow(-1) follows nobody and yields (0, 0).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

class FingerFollow {
 public:
  // `wanted` the finger to take when none is followed (-1: none).
  eng::Vec2 follow(int wanted, const std::vector<eng::Touch>& touches);
  bool following() const { return finger_ >= 0; }
  int finger() const { return finger_; }

 private:
  int finger_ = -1;
  eng::Vec2 last_{0, 0};
};
