// What the renderer draws of a scene: every running MeshShape and FigureShape turned into unit
// primitives with a world matrix and a colour, in scene order. Pure data, so tests can check
// what would be drawn without a window. Given a view volume, only what it may see: a shape's
// solids each by their bounding ball, a figure whole by a ball about its standing height,
// before it is posed.
//
// Shapes carried by the main camera (a held weapon) are marked `held`: the renderer draws them
// over the world, so a weapon held out ahead of the eye never pierces a wall it stands against.
//
// A capsule becomes a cylinder and two spheres, so that its caps stay round however it is
// sized; a figure becomes one box per part, its eyes glowing.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_shape.h"

namespace eng {

class Scene;
class FigureShape;
class FigureClips;
class ViewVolume;

// The unit meshes the renderer keeps (engine/render/primitive_mesh.h builds them).
enum class Primitive { Box, Sphere, Cylinder, Plane };

struct Solid {
  Primitive primitive = Primitive::Box;
  Mat4 model{1};  // unit primitive space to world space
  Color color;
  SurfacePattern pattern = SurfacePattern::None;
  // Unit primitive space to pattern space: one checker square (or window bay) is one unit
  // there, whatever scales the object and its parents add.
  Vec3 patternScale{1, 1, 1};
  float glow = 0;     // 0: lit by the scene; 1: shows its own colour whatever the light
  bool held = false;  // its object lies under the main camera's
};

void appendSolids(const MeshShape& shape, std::vector<Solid>& out);
// A figure is posed from `clips`.
void appendSolids(const FigureShape& figure, const FigureClips& clips, std::vector<Solid>& out);
std::vector<Solid> collectSolids(const Scene& scene, const FigureClips& clips);

struct SolidsInView {
  std::vector<Solid> solids;
  // Running shapes and figures, each counted once: in the scene, and with a solid in view.
  int shapes = 0, shapesSeen = 0;
};
SolidsInView collectSolids(const Scene& scene, const FigureClips& clips, const ViewVolume& view);

}  // namespace eng
