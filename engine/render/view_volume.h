// What a camera can see, for leaving out of a frame what lies outside its view.
//
//   ViewVolume   the six planes (left, right, bottom, top, near, far) of a view-projection
//                matrix; sees() tells whether a ball reaches inside all of them
//   boundsOf     a ball that holds a unit primitive (-0.5..0.5 on each axis) placed by a model
//                matrix, scale and shear included
//
// Conservative: a ball beyond a corner of the volume yet inside each plane on its own counts as
// seen, so nothing the camera sees is ever left out; a few solids near the corners are drawn
// for nothing.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace eng {

struct Ball {
  Vec3 centre{0, 0, 0};
  float radius = 0;
};

class ViewVolume {
 public:
  explicit ViewVolume(const Mat4& viewProjection);
  bool sees(const Ball& ball) const;

 private:
  // Each normalised, the inside where dot(xyz, point) + w >= 0.
  std::array<Vec4, 6> planes_;
};

Ball boundsOf(const Mat4& model);

}  // namespace eng
