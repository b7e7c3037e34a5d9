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
//
// fieldReader<V>() turns a codec into the FieldReader a description keeps (reflect.h). A file
// that describes a field of a list, an enum without a codec of its own, or a Ref<T> includes
// this header; the readers of the scalar and engine types above are compiled once here.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/reflect.h"

namespace eng {

class LoadContext;  // engine/scene/load_context.h: the loader's side

// A template named in a scene file, instanced by code at a position and orientation.
struct TemplateRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
};

std::string printPath(const SceneObject* object);  // "none" for null

// The steps of the readers below that look into the JSON value, kept out of this header so
// that a component's description brings neither the JSON library nor the loader with it.
namespace codec {
int integer(const Json& j, LoadContext& ctx);         // fails unless an integer
size_t arrayLength(const Json& j, LoadContext& ctx);  // fails unless an array
const Json& item(const Json& array, size_t index);
// Reads an object path or null (anything else fails the load). A path is resolved once every
// object of the file exists, and `found` is given its first component that is `wanted`; the
// load fails if it has none. Null leaves `found` uncalled.
void reference(const Json& j, LoadContext& ctx, std::function<bool(const Component*)> wanted,
               std::function<void(Component*)> found);
}  // namespace codec

template <class T>
struct FieldCodec {
  static_assert(std::is_enum_v<T>, "no FieldCodec for this field type");
  static void read(T& v, const Json& j, LoadContext& ctx) {
    v = static_cast<T>(codec::integer(j, ctx));
  }
  static std::string print(const T& v);
};

template <>
struct FieldCodec<int> {
  static void read(int& v, const Json& j, LoadContext& ctx);
  static std::string print(const int& v);
};
template <>
struct FieldCodec<float> {
  static void read(float& v, const Json& j, LoadContext& ctx);
  static std::string print(const float& v);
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
  static std::string print(const Vec2& v);
};
template <>
struct FieldCodec<Vec3> {
  static void read(Vec3& v, const Json& j, LoadContext& ctx);
  static std::string print(const Vec3& v);
};
template <>
struct FieldCodec<Color> {
  static void read(Color& v, const Json& j, LoadContext& ctx);
  static std::string print(const Color& v);
};
template <>
struct FieldCodec<Rect> {
  static void read(Rect& v, const Json& j, LoadContext& ctx);
  static std::string print(const Rect& v);
};
template <>
struct FieldCodec<Quat> {
  static void read(Quat& v, const Json& j, LoadContext& ctx);
  static std::string print(const Quat& v);
};
template <>
struct FieldCodec<TemplateRef> {
  static void read(TemplateRef& v, const Json& j, LoadContext& ctx);
  static std::string print(const TemplateRef& v) { return v.name.empty() ? "none" : v.name; }
};
template <>
struct FieldCodec<ObjectRef> {
  static void read(ObjectRef& v, const Json& j, LoadContext& ctx);
  static std::string print(const ObjectRef& v);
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

template <class T>
std::string FieldCodec<T>::print(const T& v) {
  return FieldCodec<int>::print(static_cast<int>(v));
}

template <class V>
FieldReader fieldReader() {
  return {[](void* field, const Json& j, LoadContext& ctx) {
            FieldCodec<V>::read(*static_cast<V*>(field), j, ctx);
          },
          [](const void* field) { return FieldCodec<V>::print(*static_cast<const V*>(field)); }};
}

// Compiled once in field_codecs.cpp, so that a description needs only reflect.h for them.
extern template FieldReader fieldReader<int>();
extern template FieldReader fieldReader<float>();
extern template FieldReader fieldReader<bool>();
extern template FieldReader fieldReader<std::string>();
extern template FieldReader fieldReader<Vec2>();
extern template FieldReader fieldReader<Vec3>();
extern template FieldReader fieldReader<Color>();
extern template FieldReader fieldReader<Rect>();
extern template FieldReader fieldReader<Quat>();
extern template FieldReader fieldReader<TemplateRef>();
extern template FieldReader fieldReader<ObjectRef>();

template <class T>
void FieldCodec<Ref<T>>::read(Ref<T>& v, const Json& j, LoadContext& ctx) {
  v = Ref<T>();
  codec::reference(
      j, ctx, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; },
      [&v](Component* c) { v = Ref<T>(dynamic_cast<T*>(c)); });
}

template <class T>
std::string FieldCodec<Ref<T>>::print(const Ref<T>& v) {
  return printPath(v ? &v->object() : nullptr);
}

}  // namespace eng
