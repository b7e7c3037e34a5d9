// What the renderer draws of a scene: every running MeshShape and FigureShape turned into unit
// primitives with a world matrix and a colour, in scene order. Pure data, so tests can check
// what would be drawn without a window.
//
// A capsule becomes a cylinder and two spheres, so that its caps stay round however it is
// sized; a figure becomes one box per part.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_shape.h"

namespace eng {

class Scene;
class FigureShape;

// The unit meshes the renderer keeps (engine/render/primitive_mesh.h builds them).
enum class Primitive { Box, Sphere, Cylinder, Plane };

struct Solid {
  Primitive primitive = Primitive::Box;
  Mat4 model{1};  // unit primitive space to world space
  Color color;
  SurfacePattern pattern = SurfacePattern::None;
  // Unit primitive space to pattern space: one checker square is one unit there.
  Vec3 patternScale{1, 1, 1};
};

void appendSolids(const MeshShape& shape, std::vector<Solid>& out);
void appendSolids(const FigureShape& figure, std::vector<Solid>& out);
std::vector<Solid> collectSolids(const Scene& scene);

}  // namespace eng
