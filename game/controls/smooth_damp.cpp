#include "game/controls/smooth_damp.h"

#include <algorithm>
#include <cmath>

eng::Vec3 smoothDamp(eng::Vec3 current, eng::Vec3 target, eng::Vec3& velocity, float smoothTime,
                     float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A polynomial fit of e^-x, close enough over the range a frame can reach.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  eng::Vec3 change = current - target;
  eng::Vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  eng::Vec3 out = target + (change + temp) * decay;
  if (glm::dot(target - current, out - target) > 0) {  // would pass the target
    velocity = {0, 0, 0};
    return target;
  }
  return out;
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}
