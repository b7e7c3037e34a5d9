/*
 * Scales the turn by frame time and multiplies it on the right, about the object's own axis.
 */
#include "game/world/rotate.h"

#include "engine/core/frame_clock.h"
#include "engine/services.h"

void rotate::onFrame() {
  float degrees = kDegreesPerSecond * rt().time().deltaTime();
  eng::Placement& here = object().local();
  here.rotation = here.rotation * eng::quatFromEulerDegrees({0, degrees, 0});
}
