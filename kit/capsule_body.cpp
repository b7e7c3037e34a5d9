/*
 * Moves an object by a mover state kept between steps, and records where each move left the object
 * so that the next call can tell when something else has shifted it.
 */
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
  // Read back from the object, because the later comparison is exact and setting a world position
  // may round.
  placedAt_ = object.worldPosition();
  placed_ = true;
}

bool CapsuleBody::glide(eng::SceneObject& object, eng::Vec3 motion, float dt) {
  if (!placed_ || !state_.grounded || object.worldPosition() != placedAt_ || !(dt > 0))
    return false;
  motion.y = 0;
  state_.position += motion;
  state_.velocity = motion / dt;
  state_.groundNormal = eng::Vec3(0, 1, 0);
  state_.landed = false;
  state_.fallDistance = 0;
  state_.fallStartY = state_.position.y;
  object.setWorldPosition(state_.position);
  placedAt_ = object.worldPosition();
  return true;
}

float CapsuleBody::fallingDistance() const {
  if (state_.grounded) return 0;
  // Falling from 5 to 3 gives 2; being above the start gives 0.
  return std::max(0.0f, state_.fallStartY - state_.position.y);
}

}  // namespace kit
