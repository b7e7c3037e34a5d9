// References that go absent.
//
// A scene object lives in a slot of one process-wide table; a handle names the slot and the
// generation the object was given. Freeing the slot bumps its generation, so every handle to the
// removed object (or to one of its components) then resolves to nothing.
//
//   ObjectRef      handle to a scene object; get() is null once the object is gone
//   Ref<T>         handle to a component of type T; absent with its object
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class SceneObject;
class Component;

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
};

// The slot table. Only SceneObject allocates and frees slots.
class ObjectSlots {
 public:
  static ObjectId allocate(SceneObject* object);
  static void release(ObjectId id);
  static SceneObject* resolve(ObjectId id);
};

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(SceneObject* object);  // NOLINT: a raw object converts freely
  SceneObject* get() const { return ObjectSlots::resolve(id_); }
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  bool operator==(const ObjectRef& o) const { return id_ == o.id_; }

 private:
  ObjectId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // NOLINT
  T* get() const { return owner_.get() ? component_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectRef owner() const { return owner_; }

 private:
  ObjectRef owner_;
  T* component_ = nullptr;
};

}  // namespace eng
