// How each field type reads from a scene file and prints for the runner's `field` command.
//
//   numbers, bool, string        JSON scalars
//   Vec2, Vec3, Color, Rect      JSON arrays [x, y], [x, y, z], [r, g, b, a], [x, y, w, h]
//   Quat                         Euler angles in degrees [x, y, z]
//   ObjectRef, Ref<T>            an object path from the scene root, or null
//   TemplateRef                  a template's name; one that cannot be read fails the load
//   std::vector<V>               a JSON array of V
//   enums                        their integer value
//
// References are resolved after every object of the file exists, so a field may name an object
// that comes later in the file. A missing object is a load error.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/reflect.h"

namespace eng {

class Scene;
class SceneObject;
class SceneCatalog;

class LoadContext {
 public:
  // `scene` is null while reading files that belong to no scene (the scene list, templates);
  // `templates`, when given, is asked about every template name the file gives.
  LoadContext(Scene* scene, std::string file, SceneCatalog* templates = nullptr)
      : scene_(scene), templates_(templates), file_(std::move(file)) {}

  const std::string& file() const { return file_; }

  // Where the loader is, for error messages.
  void at(std::string object, std::string component = {}, std::string field = {});
  [[noreturn]] void fail(const std::string& reason) const;

  // Runs `fix` once every object of the file exists, with the current location kept for errors.
  void later(std::function<void(LoadContext&)> fix);
  void runDeferred();

  // The object at `path`, from the scene root; "./A/B" starts at the root of the template
  // instance being read, so a template's parts can name each other. Fails the load if none.
  SceneObject* resolve(const std::string& path);
  // While a template instance is being read, its root is where "./" paths start.
  void enterTemplate(SceneObject* root) { bases_.push_back(root); }
  void leaveTemplate() { bases_.pop_back(); }
  // Fails the load, saying why, unless `name` is a template that can be read.
  void requireTemplate(const std::string& name);

 private:
  struct Deferred {
    std::string object, component, field;
    SceneObject* base;
    std::function<void(LoadContext&)> fix;
  };
  Scene* scene_;
  SceneCatalog* templates_;
  std::string file_;
  std::string object_, component_, field_;
  std::vector<Deferred> deferred_;
  std::vector<SceneObject*> bases_;
  SceneObject* base_ = nullptr;
};

// A template named in a scene file, instanced by code at a position and orientation.
struct TemplateRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
};

std::string printPath(const SceneObject* object);  // "none" for null

// The steps of the readers below that look into the JSON value, kept out of this header so
// that a component's description does not bring the JSON library with it.
namespace codec {
int integer(const Json& j, LoadContext& ctx);         // fails unless an integer
size_t arrayLength(const Json& j, LoadContext& ctx);  // fails unless an array
const Json& item(const Json& array, size_t index);
std::optional<std::string> path(const Json& j,
                                LoadContext& ctx);  // none for null; fails unless text
}  // namespace codec

template <class T>
struct FieldCodec {
  static_assert(std::is_enum_v<T>, "no FieldCodec for this field type");
  static void read(T& v, const Json& j, LoadContext& ctx) {
    v = static_cast<T>(codec::integer(j, ctx));
  }
  static std::string print(const T& v) { return formatNumber(static_cast<int>(v)); }
};

template <>
struct FieldCodec<int> {
  static void read(int& v, const Json& j, LoadContext& ctx);
  static std::string print(const int& v) { return formatNumber(v); }
};
template <>
struct FieldCodec<float> {
  static void read(float& v, const Json& j, LoadContext& ctx);
  static std::string print(const float& v) { return formatNumber(v); }
};
template <>
struct FieldCodec<bool> {
  static void read(bool& v, const Json& j, LoadContext& ctx);
  static std::string print(const bool& v) { return v ? "true" : "false"; }
};
template <>
struct FieldCodec<std::string> {
  static void read(std::string& v, const Json& j, LoadContext& ctx);
  static std::string print(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vec2> {
  static void read(Vec2& v, const Json& j, LoadContext& ctx);
  static std::string print(const Vec2& v) { return formatVec(v); }
};
template <>
struct FieldCodec<Vec3> {
  static void read(Vec3& v, const Json& j, LoadContext& ctx);
  static std::string print(const Vec3& v) { return formatVec(v); }
};
template <>
struct FieldCodec<Color> {
  static void read(Color& v, const Json& j, LoadContext& ctx);
  static std::string print(const Color& v);
};
template <>
struct FieldCodec<Rect> {
  static void read(Rect& v, const Json& j, LoadContext& ctx);
  static std::string print(const Rect& v) { return formatRect(v); }
};
template <>
struct FieldCodec<Quat> {
  static void read(Quat& v, const Json& j, LoadContext& ctx);
  static std::string print(const Quat& v) { return formatVec(eulerDegreesFromQuat(v)); }
};
template <>
struct FieldCodec<TemplateRef> {
  static void read(TemplateRef& v, const Json& j, LoadContext& ctx);
  static std::string print(const TemplateRef& v) { return v.name.empty() ? "none" : v.name; }
};
template <>
struct FieldCodec<ObjectRef> {
  static void read(ObjectRef& v, const Json& j, LoadContext& ctx);
  static std::string print(const ObjectRef& v) { return printPath(v.get()); }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void read(Ref<T>& v, const Json& j, LoadContext& ctx);
  static std::string print(const Ref<T>& v);
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void read(std::vector<V>& v, const Json& j, LoadContext& ctx) {
    size_t length = codec::arrayLength(j, ctx);
    v.clear();
    v.resize(length);
    for (size_t i = 0; i < length; ++i) FieldCodec<V>::read(v[i], codec::item(j, i), ctx);
  }
  static std::string print(const std::vector<V>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + FieldCodec<V>::print(v[i]);
    return s + "]";
  }
};

}  // namespace eng

#include "engine/scene/object.h"

namespace eng {
template <class T>
void FieldCodec<Ref<T>>::read(Ref<T>& v, const Json& j, LoadContext& ctx) {
  std::optional<std::string> named = codec::path(j, ctx);
  if (!named) {
    v = Ref<T>();
    return;
  }
  ctx.later([&v, path = *named](LoadContext& c) {
    SceneObject* o = c.resolve(path);
    T* t = nullptr;
    for (auto& candidate : o->components())
      if (!t) t = dynamic_cast<T*>(candidate.get());
    if (!t) c.fail("object '" + path + "' has no component of the referenced type");
    v = Ref<T>(t);
  });
}

template <class T>
std::string FieldCodec<Ref<T>>::print(const Ref<T>& v) {
  return printPath(v ? &v->object() : nullptr);
}
}  // namespace eng
