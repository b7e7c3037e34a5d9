// The unit meshes every solid is drawn from, as plain triangles (three vertices each, counter-
// clockwise seen from outside, normals pointing out):
//   Box        -0.5..0.5 on each axis
//   Sphere     diameter 1, centred
//   Cylinder   diameter 1 across x and z, height 1 along y, centred, with flat ends
//   Plane      1 x 1 in x and z at y = 0, facing +y
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/solids.h"

namespace eng {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

std::vector<MeshVertex> primitiveMesh(Primitive primitive);

}  // namespace eng
