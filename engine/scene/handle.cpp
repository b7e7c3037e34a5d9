/*
 * Hands out numbered slots for scene objects and turns ids back into pointers. Freed slots are
 * reused, last freed first, and the generation tells a slot's present object from earlier ones.
 */
#include "engine/scene/handle.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {

ObjectId ObjectSlots::allocate(SceneObject* object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

// A stale id is ignored, so a second release cannot queue the slot twice. Releasing {5, 1} moves
// slot 5 to generation 2, and {5, 1} then resolves to null.
void ObjectSlots::release(ObjectId id) {
  if (id.index == 0 || id.index >= slots_.size() || slots_[id.index].generation != id.generation)
    return;
  slots_[id.index].object = nullptr;
  ++slots_[id.index].generation;
  free_.push_back(id.index);
}

SceneObject* ObjectSlots::resolve(ObjectId id) const {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

ObjectRef::ObjectRef(SceneObject* object)
    : slots_(object ? &object->scene().slots() : nullptr),
      id_(object ? object->id() : ObjectId{}) {}

}  // namespace eng
