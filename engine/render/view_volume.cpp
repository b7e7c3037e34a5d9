#include "engine/render/view_volume.h"

namespace eng {

// A clip-space point is inside when -w <= x, y, z <= w; each of those six sides is a plane of
// the world point once the matrix's rows are combined.
ViewVolume::ViewVolume(const Mat4& m) {
  Vec4 row[4];
  for (int i = 0; i < 4; ++i) row[i] = {m[0][i], m[1][i], m[2][i], m[3][i]};
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = row[3] + row[axis];
    planes_[2 * axis + 1] = row[3] - row[axis];
  }
  for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

bool ViewVolume::sees(const Ball& ball) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), ball.centre) + p.w < -ball.radius) return false;
  return true;
}

// A corner (±0.5, ±0.5, ±0.5) lands at most half the sum of the axes' lengths from the centre.
Ball boundsOf(const Mat4& model) {
  float reach =
      glm::length(Vec3(model[0])) + glm::length(Vec3(model[1])) + glm::length(Vec3(model[2]));
  return {Vec3(model[3]), reach / 2};
}

}  // namespace eng
