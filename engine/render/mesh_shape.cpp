/*
 * Converts the names of shapes and patterns to enum values when a scene is read and back when they
 * are printed, through one name table per enum, and builds the matrix that places a shape.
 */
#include "engine/render/mesh_shape.h"

#include <nlohmann/json.hpp>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/load_context.h"
#include "engine/scene/object.h"

namespace eng {

namespace {

// The index is the enum's value, for reading and printing alike, so a new name must take the same
// place here and in ShapeKind.
constexpr const char* kShapeNames[] = {"box", "sphere", "capsule", "cylinder", "plane"};
constexpr const char* kPatternNames[] = {"none", "checker", "windows"};

// Reads one of `names` into an enum whose values follow the names' order.
template <class E, size_t N>
void readNamed(E& v, const Json& j, LoadContext& ctx, const char* const (&names)[N],
               const char* what) {
  std::string choices;
  for (size_t i = 0; i < N; ++i) {
    // is_string comes first because get<std::string> throws on any other JSON type; a number thus
    // ends in the list of choices below, with v unchanged.
    if (j.is_string() && j.get<std::string>() == names[i]) {
      v = static_cast<E>(i);
      return;
    }
    choices += (i ? ", " : "") + std::string(names[i]);
  }
  ctx.fail(std::string("expected a ") + what + " (" + choices + ")");
}

}  // namespace

const char* shapeName(ShapeKind kind) {
  return kShapeNames[static_cast<int>(kind)];
}
const char* patternName(SurfacePattern pattern) {
  return kPatternNames[static_cast<int>(pattern)];
}

void FieldCodec<ShapeKind>::read(ShapeKind& v, const Json& j, LoadContext& ctx) {
  readNamed(v, j, ctx, kShapeNames, "shape");
}

void FieldCodec<SurfacePattern>::read(SurfacePattern& v, const Json& j, LoadContext& ctx) {
  readNamed(v, j, ctx, kPatternNames, "pattern");
}

Mat4 MeshShape::modelMatrix() const {
  return glm::scale(object().worldMatrix(), size);
}

void MeshShape::describe(Describe<MeshShape>& d) {
  d.field("shape", &MeshShape::shape)
      .field("size", &MeshShape::size)
      .field("color", &MeshShape::color)
      .field("pattern", &MeshShape::pattern)
      .field("patternScale", &MeshShape::patternScale)
      .field("glow", &MeshShape::glow);
}

}  // namespace eng
