// A solid shape drawn at its object's world placement, lit by the scene's Light.
//
// Scene keys: "shape" ("box", "sphere", "capsule", "cylinder", "plane"), "size" [x, y, z] in
// metres before the object's scale, "color", "pattern", "patternScale", "glow".
//
// Patterns, measured in metres of the shape as drawn (its size times its object's scale):
//   "none"      plain colour
//   "checker"   squares for ground and floors; patternScale squares per metre
//   "windows"   a building's walls: on every side face a grid of dark glass panes, one to a
//               bay (a bay is 1 / patternScale metres wide and as tall, one storey), a few of
//               them lit; in the bottom storey a door in every third bay (the middle bay of a
//               narrow face) and, below a taller building's upper storeys, shop windows; the
//               top face darker, as a roof. Each face fits a whole number of bays, so no pane
//               is cut at an edge.
// "glow" (0 to 1) is how much of its own colour a shape shows whatever the light: 1 for lamps,
// signs and screens that give light, 0 (the default) for everything lit by the scene.
//
// Sizes: a box's full extents; a sphere's diameters per axis; a cylinder's or capsule's
// diameters across x and z and its full height along y (a capsule's caps included); a plane's
// extents along x and z, facing +y (its size y is not used). Every shape is centred on the
// object's position.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"

namespace eng {

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Plane };
enum class SurfacePattern { None, Checker, Windows };

const char* shapeName(ShapeKind kind);
const char* patternName(SurfacePattern pattern);

template <>
struct FieldCodec<ShapeKind> {
  static void read(ShapeKind& v, const Json& j, LoadContext& ctx);
  static std::string print(const ShapeKind& v) { return shapeName(v); }
};
template <>
struct FieldCodec<SurfacePattern> {
  static void read(SurfacePattern& v, const Json& j, LoadContext& ctx);
  static std::string print(const SurfacePattern& v) { return patternName(v); }
};

class MeshShape : public Component {
 public:
  ShapeKind shape = ShapeKind::Box;
  Vec3 size{1, 1, 1};
  Color color{0.7f, 0.7f, 0.7f, 1};
  SurfacePattern pattern = SurfacePattern::None;
  float patternScale = 1;
  float glow = 0;

  // The object's world matrix times the shape's size: unit shape space to world space.
  Mat4 modelMatrix() const;

  static void describe(Describe<MeshShape>& d);
};

}  // namespace eng
