// References that go absent.
//
// A scene object lives in a slot of its runtime's table (engine/scene/lasting_state.h); a handle
// names the table, the slot and the generation the object was given. Freeing the slot bumps
// its generation, so every handle to the removed object (or to one of its components) then
// resolves to nothing. A handle is resolved only while its runtime lives.
//
//   ObjectSlots    the table of one runtime; only SceneObject allocates and frees slots
//   ObjectRef      handle to a scene object; get() is null once the object is gone
//   Ref<T>         handle to a component of type T; absent with its object
#pragma once

#include <cstddef>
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

class ObjectSlots {
 public:
  ObjectId allocate(SceneObject* object);
  void release(ObjectId id);
  SceneObject* resolve(ObjectId id) const;
  // How many slots hold an object now: what a test of object lifetimes counts.
  size_t live() const { return slots_.size() - 1 - free_.size(); }

 private:
  struct Slot {
    SceneObject* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays empty
  std::vector<uint32_t> free_;
};

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(SceneObject* object);  // NOLINT: a raw object converts freely
  SceneObject* get() const { return slots_ ? slots_->resolve(id_) : nullptr; }
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  bool operator==(const ObjectRef& o) const { return slots_ == o.slots_ && id_ == o.id_; }

 private:
  const ObjectSlots* slots_ = nullptr;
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
