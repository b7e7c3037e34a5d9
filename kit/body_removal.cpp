/*
 * Waits out the stay on the game clock, then lowers the object from a remembered place and removes
 * it.
 */
#include "kit/body_removal.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_clock.h"
#include "engine/services.h"

namespace kit {

void BodyRemoval::onEnable() {
  since_ = rt().time().gameClock();
  sinking_ = false;
}

void BodyRemoval::onFrame() {
  float sinking = static_cast<float>(rt().time().gameClock() - since_) - stayTime;
  if (sinking <= 0) return;
  // Taken once per enabling, so each frame's offset is measured from the same place instead of
  // adding up.
  if (!std::exchange(sinking_, true)) restingAt_ = object().local().position;
  // 0.75 s into a 1.5 s sink gives 0.5; a sinkTime of 0 ends it at once.
  float share = sinkTime > 0 ? std::min(1.0f, sinking / sinkTime) : 1;
  object().local().position = restingAt_ - eng::Vec3(0, sinkDepth * share, 0);
  if (share >= 1) object().remove();
}

void BodyRemoval::describe(eng::Describe<BodyRemoval>& d) {
  d.field("stayTime", &BodyRemoval::stayTime)
      .field("sinkTime", &BodyRemoval::sinkTime)
      .field("sinkDepth", &BodyRemoval::sinkDepth);
}

}  // namespace kit
