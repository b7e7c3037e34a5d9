/*
 * Flattens a scene's running shapes and figures into a list of unit primitives with world
 * matrices. Both collectSolids() overloads go through collect(), which walks the objects in scene
 * order, lets appendSolids() add each component's pieces, drops the unseen ones and marks what the
 * main camera carries. The list only grows at its end, so the size noted before a component tells
 * which solids are its own.
 */
#include "engine/render/solids.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/figure_shape.h"
#include "engine/render/view_volume.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_filter.h"

namespace eng {

namespace {

// How much the object's world matrix stretches each of its own axes.
Vec3 axisScales(const Mat4& m) {
  // The first three columns are where the object's unit axes land in the world, so their lengths
  // are the stretches.
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

Solid solid(const MeshShape& shape, Primitive primitive, const Mat4& local, Vec3 pieceSize) {
  const Mat4& world = shape.object().worldMatrix();
  // The piece's size goes into both the matrix and the pattern scale: a piece 4 wide on an object
  // scaled by 2, with patternScale 0.5, spans 4 pattern units.
  return {primitive,
          world * glm::scale(local, pieceSize),
          shape.color,
          shape.pattern,
          pieceSize * axisScales(world) * shape.patternScale,
          shape.glow};
}

void appendCapsule(const MeshShape& shape, std::vector<Solid>& out) {
  Vec3 s = shape.size;
  // Taking s.y into the minimum keeps the body from going negative on a squat capsule. Size (1, 2,
  // 1) gives caps 1 high and a body of 1, with spheres centred at -0.5 and 0.5, so the ends reach
  // -1 and 1.
  float capHeight = std::min({s.x, s.z, s.y});
  float body = s.y - capHeight;
  out.push_back(solid(shape, Primitive::Cylinder, Mat4(1), {s.x, body, s.z}));
  for (float end : {-1.f, 1.f})
    out.push_back(solid(shape, Primitive::Sphere,
                        glm::translate(Mat4(1), Vec3(0, end * body / 2, 0)),
                        {s.x, capHeight, s.z}));
}

}  // namespace

void appendSolids(const MeshShape& shape, std::vector<Solid>& out) {
  switch (shape.shape) {
    case ShapeKind::Box:
      out.push_back(solid(shape, Primitive::Box, Mat4(1), shape.size));
      break;
    case ShapeKind::Sphere:
      out.push_back(solid(shape, Primitive::Sphere, Mat4(1), shape.size));
      break;
    case ShapeKind::Cylinder:
      out.push_back(solid(shape, Primitive::Cylinder, Mat4(1), shape.size));
      break;
    case ShapeKind::Plane:
      // A y of 1 keeps an unused size y of 0 from flattening the matrix.
      out.push_back(solid(shape, Primitive::Plane, Mat4(1), {shape.size.x, 1, shape.size.z}));
      break;
    case ShapeKind::Capsule:
      appendCapsule(shape, out);
      break;
  }
}

void appendSolids(const FigureShape& figure, const FigureClips& clips, std::vector<Solid>& out) {
  Mat4 world = figure.object().worldMatrix();
  for (const FigurePart& part : figureParts(figure.pose(clips), figure.height))
    out.push_back({Primitive::Box, world * part.local, figure.colorOf(part.kind),
                   SurfacePattern::None, Vec3(1), part.kind == FigurePart::Kind::Eye ? 1.f : 0.f});
}

namespace {

// Climbs from the object through its parents, so the carrier counts as carrying itself; a null
// carrier carries nothing.
bool carriedBy(const SceneObject* carrier, const SceneObject* object) {
  for (; carrier && object; object = object->parent())
    if (object == carrier) return true;
  return false;
}

// Appends what `view` (null: everything) sees of the running shapes and figures, counting them.
void collect(const Scene& scene, const FigureClips& clips, const ViewVolume* view,
             SolidsInView& out) {
  auto sees = [view](const Ball& ball) { return !view || view->sees(ball); };
  const Camera* camera = mainCamera(scene);
  const SceneObject* eye = camera ? &camera->object() : nullptr;
  for (SceneObject* o : scene.ordered()) {
    if (o->removalPending() || !o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      if (!c->running()) continue;
      size_t before = out.solids.size();
      if (auto* shape = componentAs<MeshShape>(c.get())) {
        appendSolids(*shape, out.solids);
        auto unseen = [&](const Solid& s) { return !sees(boundsOf(s.model)); };
        // Erasing from `before` onwards tests only this shape's pieces, so a capsule can keep one
        // cap and lose the other.
        out.solids.erase(
            std::remove_if(out.solids.begin() + long(before), out.solids.end(), unseen),
            out.solids.end());
      } else if (auto* figure = componentAs<FigureShape>(c.get())) {
        const Mat4& world = o->worldMatrix();
        float scale = std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])),
                                glm::length(Vec3(world[2]))});
        // The radius is the full height, twice what standing needs, which leaves room for posed
        // limbs: a 1.8 m figure at scale 1 gets a ball centred 0.9 m up with radius 1.8. Testing
        // it first spares an unseen figure its posing.
        Ball standing{Vec3(world * Vec4(0, figure->height / 2, 0, 1)), figure->height * scale};
        if (sees(standing)) appendSolids(*figure, clips, out.solids);
      } else {
        // Other components skip the counting below.
        continue;
      }
      ++out.shapes;
      if (out.solids.size() > before) ++out.shapesSeen;
      if (carriedBy(eye, o))
        for (size_t i = before; i < out.solids.size(); ++i) out.solids[i].held = true;
    }
  }
}

}  // namespace

std::vector<Solid> collectSolids(const Scene& scene, const FigureClips& clips) {
  SolidsInView all;
  collect(scene, clips, nullptr, all);
  // A member of a local is not moved on return by itself, so without std::move the vector would be
  // copied.
  return std::move(all.solids);
}

SolidsInView collectSolids(const Scene& scene, const FigureClips& clips, const ViewVolume& view) {
  SolidsInView seen;
  collect(scene, clips, &view, seen);
  return seen;
}

}  // namespace eng
