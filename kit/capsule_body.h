// A walking capsule that carries a scene object through the collision world: keeps the
// mover's state from step to step, and starts afresh from wherever something else (a mission
// placing the player, a spawn) has put the object in between.
//
// The object's position is the capsule's foot.
#pragma once

#include "engine/physics/capsule_mover.h"

namespace eng {
class SceneObject;
}

namespace kit {

class CapsuleBody {
 public:
  // One fixed step of the mover; then moves `object` to the capsule's foot.
  void step(eng::SceneObject& object, const eng::MoveInput& input,
            const eng::CollisionQueries& world, const eng::MoverSettings& settings);

  // A step on bare level floor that the caller knows meets nothing (kit/navigation/open_floor.h):
  // the feet move by `motion` along the floor, as the mover would have moved them, without a
  // query. False, moving nothing, when the capsule is not standing still on the ground where it
  // was left (just placed, falling, or carried by something else): then step() it.
  bool glide(eng::SceneObject& object, eng::Vec3 motion, float dt);

  bool grounded() const { return state_.grounded; }
  // How far the capsule has dropped since it last stood on ground; 0 while grounded.
  float fallingDistance() const;

 private:
  eng::CapsuleState state_;
  eng::Vec3 placedAt_{0};
  bool placed_ = false;
};

}  // namespace kit
