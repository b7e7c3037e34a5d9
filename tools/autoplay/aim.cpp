/*
 * Turns directions and the look's state into headings, and the gap between two headings into a
 * clamped drag in pixels.
 */
#include "tools/autoplay/aim.h"

#include <algorithm>
#include <cmath>

#include "game/controls/SmoothMouseLook.h"

namespace autoplay {

Heading headingOf(eng::Vec3 d) {
  float flat = std::hypot(d.x, d.z);
  return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, flat))};
}

float turn(float fromYaw, float toYaw) {
  // fmod keeps the sign of the difference, so one correction is enough: from 170 to -170 gives
  // -340, then 20.
  float d = std::fmod(toYaw - fromYaw, 360.0f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

Heading lookTarget(const SmoothMouseLook& look) {
  float baseYaw = eng::eulerDegreesFromQuat(look.originalRotation).y;
  return {baseYaw + look.rotationX + look.recoilX, look.rotationY + look.recoilY};
}

eng::Vec2 dragToward(const SmoothMouseLook& look, Heading want, float maxDegrees,
                     eng::Vec2 inFlight) {
  float perPixel = look.degreesPerPixel();
  // Written as a negation so that NaN also stops here, before the division below.
  if (!(perPixel > 0)) return {0, 0};
  Heading now = lookTarget(look);
  now.yaw += inFlight.x * perPixel;
  now.pitch += inFlight.y * perPixel;
  float yaw = std::clamp(turn(now.yaw, want.yaw), -maxDegrees, maxDegrees);
  float pitch = std::clamp(want.pitch - now.pitch, -maxDegrees, maxDegrees);
  return eng::Vec2(yaw, pitch) / perPixel;
}

}  // namespace autoplay
