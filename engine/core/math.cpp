#include "engine/core/math.h"

#include <cmath>

namespace eng {

// Rotations apply z, then x, then y (roll, pitch, yaw), so a yaw about the world's up axis
// never tilts the horizon.
Quat quatFromEulerDegrees(Vec3 d) {
  Vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 eulerDegreesFromQuat(Quat q) {
  glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; m[2][1] is row 1 of column 2 = -sin(x).
  float sx = -m[2][1];
  sx = std::fmax(-1.f, std::fmin(1.f, sx));
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  Vec3 deg = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0) deg[i] += 360.f;
    if (deg[i] >= 359.9995f) deg[i] = 0;
  }
  return deg;
}

}  // namespace eng
