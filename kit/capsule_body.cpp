#include "kit/capsule_body.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace kit {

void CapsuleBody::step(eng::SceneObject& object, const eng::MoveInput& input,
                       const eng::CollisionQueries& world, const eng::MoverSettings& settings) {
  eng::Vec3 here = object.worldPosition();
  if (!placed_ || here != placedAt_) {
    state_ = {};
    state_.position = here;
  }
  state_ = eng::moveCapsule(state_, input, world, settings);
  object.setWorldPosition(state_.position);
  placedAt_ = object.worldPosition();
  placed_ = true;
}

float CapsuleBody::fallingDistance() const {
  if (state_.grounded) return 0;
  return std::max(0.0f, state_.fallStartY - state_.position.y);
}

}  // namespace kit
