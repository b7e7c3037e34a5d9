// One description per component type: its name, constructor, public fields and operations.
//
// The description serves the scene files (fields set by name), messages sent by name, deferred
// calls by operation name, UI controls bound by name and the runner's `field` command.
//
//   Arg              the one optional argument of an operation: none, int, float or string
//   FieldInfo        read from scene JSON, print as text
//   OperationInfo    call with an Arg
//   TypeInfo         the description of one component type
//   KindAnswers      what componentAs<T> has learnt about one type (engine/scene/type_filter.h)
//   FrameCallback    the frame's walks a type takes part in, by the callbacks it overrides
//   TypeRegistry     the table from type name (and C++ type) to description, and the made
//                    values (engine/scene/made_values.h): both are what the layers above let
//                    their scene files name
//   Describe<T>      what a component's static describe() fills in
//   FieldCodec<V>    how a field type reads from JSON and prints; specialise for new field types
//   FieldReader      a field type's codec as plain functions, which is what a description keeps
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

class Component;
class SceneObject;
class LoadContext;
class MadeValues;

using Json = nlohmann::json;
using Arg = std::variant<std::monostate, int, float, std::string>;

std::string describeArg(const Arg& arg);

// A number a scene file or the runner may give an operation: finite and within int's range, so
// that an int operation gets the same number, truncated toward 0.
inline constexpr double kLeastArgNumber = -2147483648.0, kMostArgNumber = 2147483647.0;
bool isArgNumber(double value);
// A float argument for an int operation: truncated toward 0, held at int's ends (NaN is 0), as
// code may pass any float.
int truncatedToInt(float value);

// The values a number field takes from a scene file, both ends included: a value a game cannot
// mean (a zombie at a million metres a second) fails the load instead of the game.
struct Limits {
  double least, most;
};
// Fails the load, naming the field's limits and the value read.
[[noreturn]] void failOutside(const Limits& limits, double value, LoadContext& ctx);

// A scene file that cannot be used; the message names the file, the object and the field.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<std::string(const Component&)> print;
};

enum class ArgKind { None, Int, Float, String };

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Arg&)> call;
};

// For each T that componentAs<T> was asked about, whether a component of one type is a T: an
// open-addressed table keyed by T's type_info, with room for far more kinds than a game asks
// about. It belongs to the TypeInfo it describes, so no answer outlives its type.
struct KindAnswers {
  static constexpr int kBits = 6;
  static constexpr size_t kSize = size_t{1} << kBits;
  // Fibonacci hashing spreads type_infos that sit side by side in memory.
  static size_t slotOf(const std::type_info* kind) {
    uint64_t address = reinterpret_cast<uintptr_t>(kind);
    return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
  }
  const std::type_info* kinds[kSize] = {};
  bool isKind[kSize] = {};
  // From the component to its T part: the same for every object of one complete type.
  std::ptrdiff_t offset[kSize] = {};
};

// The callbacks the frame walks the scene for (engine/runtime.cpp). A type takes part in a walk
// only when it, or a base class between it and Component, overrides that callback: the frame
// visits only the components that asked, and those in the order it always has (creation order).
enum class FrameCallback { PhysicsStep, Frame, AfterFrame, Gui };
inline constexpr size_t kFrameCallbacks = 4;
using FrameCallbacks = unsigned;  // a bit for each FrameCallback

constexpr FrameCallbacks bitOf(FrameCallback callback) {
  return FrameCallbacks{1} << static_cast<unsigned>(callback);
}

// What T overrides: &T::onFrame names Component's own function unless some class on the way
// to T declares it again.
template <class T>
constexpr FrameCallbacks callbacksOf() {
  using Inherited = void (Component::*)();
  FrameCallbacks bits = 0;
  if (!std::is_same_v<decltype(&T::onPhysicsStep), Inherited>)
    bits |= bitOf(FrameCallback::PhysicsStep);
  if (!std::is_same_v<decltype(&T::onFrame), Inherited>) bits |= bitOf(FrameCallback::Frame);
  if (!std::is_same_v<decltype(&T::onAfterFrame), Inherited>)
    bits |= bitOf(FrameCallback::AfterFrame);
  if (!std::is_same_v<decltype(&T::onGui), Inherited>) bits |= bitOf(FrameCallback::Gui);
  return bits;
}

struct TypeInfo {
  std::string name;
  std::type_index cppType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  FrameCallbacks callbacks = 0;
  bool has(FrameCallback callback) const { return (callbacks & bitOf(callback)) != 0; }
  // Filled as components of this type are asked about; main thread only, like every scene walk.
  mutable KindAnswers kindAnswers;

  const FieldInfo* field(const std::string& n) const;
  const OperationInfo* operation(const std::string& n) const;
};

namespace detail {

// The cast behind componentAs<T> (engine/scene/type_filter.h), here so that SceneObject::get<T>
// makes it too. C is Component, left open so that this header needs only its name.
template <class T, class C>
T* keptCast(C* c) {
  KindAnswers& answers = c->type().kindAnswers;
  const std::type_info* kind = &typeid(T);
  size_t at = KindAnswers::slotOf(kind);
  for (size_t probes = 0; probes < KindAnswers::kSize;
       ++probes, at = (at + 1) % KindAnswers::kSize) {
    if (answers.kinds[at] == kind)
      return answers.isKind[at]
                 ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + answers.offset[at])
                 : nullptr;
    if (!answers.kinds[at]) {
      T* t = dynamic_cast<T*>(c);
      answers.kinds[at] = kind;
      answers.isKind[at] = t != nullptr;
      if (t) answers.offset[at] = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
      return t;
    }
  }
  return dynamic_cast<T*>(c);  // full: answer without keeping it
}

}  // namespace detail

template <class T>
struct FieldCodec;  // specialised per field type in field_codecs.h

// A field type's reader and printer as plain functions of the field's address, made from its
// FieldCodec by fieldReader<V>() (engine/scene/field_codecs.h). The readers of the engine's own
// field types are compiled once in the engine, and those of Anchor and TextAlign beside them
// (engine/gui/alignment.h), so a description whose fields are of those types needs this header
// alone. Any other field type's reader is made where its codec is seen: a link error naming
// fieldReader<V> means the describing file must include V's codec header
// (engine/scene/field_codecs.h for lists, enums and Ref<T>).
struct FieldReader {
  void (*read)(void* field, const Json& j, LoadContext& ctx);
  std::string (*print)(const void* field);
};
template <class V>
FieldReader fieldReader();

template <class T>
class Describe {
 public:
  explicit Describe(TypeInfo& info) : info_(info) {}

  // Members of a base class of T are accepted as they are.
  template <class V, class C>
  Describe& field(const std::string& name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldReader codec = fieldReader<V>();
    info_.fields.push_back({name,
                            [member, codec](Component& c, const Json& j, LoadContext& ctx) {
                              codec.read(&(static_cast<T&>(c).*member), j, ctx);
                            },
                            [member, codec](const Component& c) {
                              return codec.print(&(static_cast<const T&>(c).*member));
                            }});
    return *this;
  }
  // A field the scene sets in one member and the runner prints from another: the placement a
  // scene gives, and the live value worked out from it.
  template <class V, class C>
  Describe& field(const std::string& name, V C::*loaded, V C::*printed) {
    field(name, loaded);
    info_.fields.back().print = [printed, codec = fieldReader<V>()](const Component& c) {
      return codec.print(&(static_cast<const T&>(c).*printed));
    };
    return *this;
  }

  // A number field that a scene file may set only within `limits`.
  template <class V, class C>
  Describe& field(const std::string& name, V C::*member, Limits limits) {
    static_assert(std::is_arithmetic_v<V>);
    field(name, member);
    FieldInfo& info = info_.fields.back();
    info.read = [read = std::move(info.read), member, limits](Component& c, const Json& j,
                                                              LoadContext& ctx) {
      read(c, j, ctx);
      double value = static_cast<const T&>(c).*member;
      if (!(value >= limits.least && value <= limits.most)) failOutside(limits, value, ctx);
    };
    return *this;
  }

  // A field kept where `at` finds it in the component (an element of a list that a table
  // sizes, say), for types whose fields come from a table, one per row. `at` takes the
  // component as it is given, changeable to read the field into, const to print it.
  template <class At>
  Describe& fieldAt(const std::string& name, At at) {
    using V = std::remove_reference_t<std::invoke_result_t<At, T&>>;
    FieldReader codec = fieldReader<V>();
    info_.fields.push_back(
        {name,
         [at, codec](Component& c, const Json& j, LoadContext& ctx) {
           codec.read(&at(static_cast<T&>(c)), j, ctx);
         },
         [at, codec](const Component& c) { return codec.print(&at(static_cast<const T&>(c))); }});
    return *this;
  }

  // An operation stated where it is described, for types whose operations come from a table.
  Describe& op(const std::string& name, std::function<void(T&)> fn) {
    info_.operations.push_back(
        {name, ArgKind::None,
         [fn = std::move(fn)](Component& c, const Arg&) { fn(static_cast<T&>(c)); }});
    return *this;
  }
  template <class C>
  Describe& op(const std::string& name, void (C::*fn)()) {
    info_.operations.push_back(
        {name, ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class C>
  Describe& op(const std::string& name, void (C::*fn)(int)) {
    info_.operations.push_back({name, ArgKind::Int, [fn](Component& c, const Arg& a) {
                                  (static_cast<T&>(c).*fn)(argAsInt(a));
                                }});
    return *this;
  }
  template <class C>
  Describe& op(const std::string& name, void (C::*fn)(float)) {
    info_.operations.push_back({name, ArgKind::Float, [fn](Component& c, const Arg& a) {
                                  (static_cast<T&>(c).*fn)(argAsFloat(a));
                                }});
    return *this;
  }
  template <class C>
  Describe& op(const std::string& name, void (C::*fn)(std::string)) {
    info_.operations.push_back({name, ArgKind::String, [fn](Component& c, const Arg& a) {
                                  (static_cast<T&>(c).*fn)(argAsString(a));
                                }});
    return *this;
  }

 private:
  static int argAsInt(const Arg& a);
  static float argAsFloat(const Arg& a);
  static std::string argAsString(const Arg& a);
  TypeInfo& info_;
};

// Each runtime owns one, filled as it is made (engine/runtime.h); every TypeInfo lives as long as
// its registry.
class TypeRegistry {
 public:
  TypeRegistry();
  ~TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // T provides `static void describe(Describe<T>&)`; its base classes' descriptions come first
  // when T calls Base::describe itself. A name is registered once and a type has one name:
  // registering a name again (for any type) or a type again under another name throws
  // std::logic_error naming them, and leaves the registry as it was.
  template <class T>
  void add(const std::string& name) {
    refuseTaken(name, typeid(T));
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cppType = typeid(T);
    info->create = [] { return std::make_unique<T>(); };
    info->callbacks = callbacksOf<T>();
    Describe<T> d(*info);
    T::describe(d);
    byType_[typeid(T)] = info.get();
    byName_[name] = std::move(info);
  }

  const TypeInfo* find(const std::string& name) const;
  MadeValues& made() { return *made_; }
  const MadeValues& made() const { return *made_; }
  template <class T>
  const TypeInfo& of() const {
    auto it = byType_.find(typeid(T));
    if (it == byType_.end())
      throw std::logic_error(std::string("component type not registered: ") + typeid(T).name());
    return *it->second;
  }

 private:
  void refuseTaken(const std::string& name, std::type_index type) const;
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unique_ptr<MadeValues> made_;
};

// Argument conversions: an int argument may call a float operation; a missing one is 0 or "".
template <class T>
int Describe<T>::argAsInt(const Arg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return truncatedToInt(*f);
  return 0;
}
template <class T>
float Describe<T>::argAsFloat(const Arg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  return 0;
}
template <class T>
std::string Describe<T>::argAsString(const Arg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return describeArg(a);
}

}  // namespace eng
