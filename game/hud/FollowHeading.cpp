/*
 * Copies only the target's world yaw each frame, dropping pitch and roll, and sets it in world
 * space, whatever the parent's rotation.
 */
#include "game/hud/FollowHeading.h"

void FollowHeading::onFirstFrame() {
  present(target, "target");
}

void FollowHeading::onFrame() {
  if (!target) return;
  float yaw = eng::eulerDegreesFromQuat(target->worldRotation()).y;
  object().setWorldRotation(eng::quatFromEulerDegrees({0, yaw, 0}));
}

void FollowHeading::describe(eng::Describe<FollowHeading>& d) {
  d.field("target", &FollowHeading::target);
}
