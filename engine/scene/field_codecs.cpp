/*
 * Turns JSON values from a scene into component fields and prints fields back as text. Each reader
 * checks the JSON kind first and reports a mismatch through LoadContext::fail, and the code after
 * such a call counts on it not returning. Plain values are stored at once, while object and
 * component references are queued with ctx.later and filled in when the queued step runs. The
 * codec functions at the end do the JSON work for the templates in the header, which see Json only
 * as an opaque type.
 */
#include "engine/scene/field_codecs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"

namespace eng {

std::string printPath(const SceneObject* object) {
  return object ? object->path() : "none";
}

namespace {

// A number that a float holds: JSON's doubles beyond float's range would read as infinity.
float readFloat(const Json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  double value = j.get<double>();
  // The test is written as a negated <= so that NaN, which fails every comparison, is refused too.
  // 1e39 is a fine double but lies above float's largest value, about 3.4e38, so it fails here.
  if (!(std::abs(value) <= std::numeric_limits<float>::max()))
    ctx.fail("expected a number within float's range, not " + j.dump());
  return static_cast<float>(value);
}

// A whole number that an int holds, told apart by JSON's own kinds, since a conversion would
// wrap what lies beyond.
int readInt(const Json& j, LoadContext& ctx) {
  // True for signed and unsigned integers alike, but not for 2.0, which JSON keeps as a
  // floating-point number.
  if (!j.is_number_integer()) ctx.fail("expected an integer");
  constexpr int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
  // Each kind is compared in its own 64-bit type. 3000000000 is held unsigned and exceeds
  // 2147483647, so it fails; 18446744073709551615 fetched as int64_t would become -1 and pass.
  bool within = j.is_number_unsigned() ? j.get<uint64_t>() <= uint64_t{most}
                                       : j.get<int64_t>() >= least && j.get<int64_t>() <= most;
  if (!within)
    ctx.fail("expected an integer from " + formatNumber(least) + " to " + formatNumber(most) +
             ", not " + j.dump());
  return j.get<int>();
}

// An object path from the scene root, or none for null.
std::optional<std::string> objectPath(const Json& j, LoadContext& ctx) {
  if (j.is_null()) return std::nullopt;
  if (!j.is_string()) ctx.fail("expected an object path or null");
  return j.get<std::string>();
}

// Fills N consecutive floats from `out`. Callers pass a struct's first member, so the members must
// lie side by side in the order of the JSON array. The exact length check comes before any write,
// but a bad element leaves those before it already stored.
template <int N>
void readFloats(float* out, const Json& j, LoadContext& ctx, const char* what) {
  if (!j.is_array() || j.size() != N) ctx.fail(std::string("expected ") + what);
  for (int i = 0; i < N; ++i) out[i] = readFloat(j[i], ctx);
}

}  // namespace

void FieldCodec<int>::read(int& v, const Json& j, LoadContext& ctx) {
  v = readInt(j, ctx);
}

void FieldCodec<float>::read(float& v, const Json& j, LoadContext& ctx) {
  v = readFloat(j, ctx);
}

void FieldCodec<bool>::read(bool& v, const Json& j, LoadContext& ctx) {
  if (!j.is_boolean()) ctx.fail("expected true or false");
  v = j.get<bool>();
}

void FieldCodec<std::string>::read(std::string& v, const Json& j, LoadContext& ctx) {
  if (!j.is_string()) ctx.fail("expected a string");
  v = j.get<std::string>();
}

void FieldCodec<Vec2>::read(Vec2& v, const Json& j, LoadContext& ctx) {
  readFloats<2>(&v.x, j, ctx, "[x, y]");
}

void FieldCodec<Vec3>::read(Vec3& v, const Json& j, LoadContext& ctx) {
  readFloats<3>(&v.x, j, ctx, "[x, y, z]");
}

// Three numbers give an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). Anything else goes to
// the four-number read, whose message names both forms.
void FieldCodec<Color>::read(Color& v, const Json& j, LoadContext& ctx) {
  if (j.is_array() && j.size() == 3) {
    readFloats<3>(&v.r, j, ctx, "[r, g, b] or [r, g, b, a]");
    v.a = 1;
    return;
  }
  readFloats<4>(&v.r, j, ctx, "[r, g, b] or [r, g, b, a]");
}

std::string FieldCodec<Color>::print(const Color& v) {
  return "(" + formatNumber(v.r) + ", " + formatNumber(v.g) + ", " + formatNumber(v.b) + ", " +
         formatNumber(v.a) + ")";
}

void FieldCodec<Rect>::read(Rect& v, const Json& j, LoadContext& ctx) {
  readFloats<4>(&v.x, j, ctx, "[x, y, width, height]");
}

void FieldCodec<Quat>::read(Quat& v, const Json& j, LoadContext& ctx) {
  Vec3 degrees;
  readFloats<3>(&degrees.x, j, ctx, "Euler angles [x, y, z] in degrees");
  v = quatFromEulerDegrees(degrees);
}

void FieldCodec<TemplateRef>::read(TemplateRef& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) ctx.fail("expected a template name");
  v.name = j.get<std::string>();
  // An empty name counts as no template, just as null does, so only a real name is required of the
  // loader.
  if (v) ctx.requireTemplate(v.name);
}

void FieldCodec<ObjectRef>::read(ObjectRef& v, const Json& j, LoadContext& ctx) {
  std::optional<std::string> named = objectPath(j, ctx);
  if (!named) {
    v = {};
    return;
  }
  // The path is copied because `named` ends with this call, but the field is captured by
  // reference: it must stay at its address until the step runs. The vector codec keeps to this by
  // resizing once, before it reads any element.
  ctx.later([&v, path = *named](LoadContext& c) { v = ObjectRef(c.resolve(path)); });
}

std::string FieldCodec<int>::print(const int& v) {
  return formatNumber(v);
}
std::string FieldCodec<float>::print(const float& v) {
  return formatNumber(v);
}
std::string FieldCodec<Vec2>::print(const Vec2& v) {
  return formatVec(v);
}
std::string FieldCodec<Vec3>::print(const Vec3& v) {
  return formatVec(v);
}
std::string FieldCodec<Rect>::print(const Rect& v) {
  return formatRect(v);
}
std::string FieldCodec<Quat>::print(const Quat& v) {
  return formatVec(eulerDegreesFromQuat(v));
}
std::string FieldCodec<ObjectRef>::print(const ObjectRef& v) {
  return printPath(v.get());
}

// One line for each `extern template` in the header; a type declared there without its line here
// would fail to link.
template FieldReader fieldReader<int>();
template FieldReader fieldReader<float>();
template FieldReader fieldReader<bool>();
template FieldReader fieldReader<std::string>();
template FieldReader fieldReader<Vec2>();
template FieldReader fieldReader<Vec3>();
template FieldReader fieldReader<Color>();
template FieldReader fieldReader<Rect>();
template FieldReader fieldReader<Quat>();
template FieldReader fieldReader<TemplateRef>();
template FieldReader fieldReader<ObjectRef>();

namespace codec {

// Also reads enums, whose codec casts the result, so an int that matches no enumerator is
// accepted.
int integer(const Json& j, LoadContext& ctx) {
  return readInt(j, ctx);
}

size_t arrayLength(const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.fail("expected an array");
  return j.size();
}

// Unchecked: `index` must be below what arrayLength returned for the same value.
const Json& item(const Json& array, size_t index) {
  return array[index];
}

void reference(const Json& j, LoadContext& ctx, std::function<bool(const Component*)> wanted,
               std::function<void(Component*)> found) {
  std::optional<std::string> named = objectPath(j, ctx);
  if (!named) return;
  // Both functions are moved into the queued step, since the parameters are gone by the time it
  // runs. The search follows the object's component order, so of two matching components the
  // earlier one is taken.
  ctx.later([wanted = std::move(wanted), found = std::move(found), path = *named](LoadContext& c) {
    for (auto& candidate : c.resolve(path)->components()) {
      if (wanted(candidate.get())) {
        found(candidate.get());
        return;
      }
    }
    c.fail("object '" + path + "' has no component of the referenced type");
  });
}

}  // namespace codec

}  // namespace eng
