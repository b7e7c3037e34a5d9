#include "kit/dead_body.h"

#include <cmath>

#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace kit {

void DeadBody::onFirstFrame() {
  eng::Vec3 flat(fallDirection.x, 0, fallDirection.z);
  if (glm::length(flat) > 0) {
    // Facing the blow, so that falling backwards goes the way the blow went.
    float yaw = std::atan2(-flat.x, -flat.z);
    object().setWorldRotation(glm::angleAxis(yaw, eng::Vec3(0, 1, 0)));
  }
  if (auto* animator = object().get<eng::Animator>()) animator->Play("fall");
}

void DeadBody::describe(eng::Describe<DeadBody>& d) {
  d.field("fallDirection", &DeadBody::fallDirection);
}

}  // namespace kit
