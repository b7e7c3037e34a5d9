#include "engine/scene/handle.h"

#include "engine/scene/object.h"

namespace eng {
namespace {

struct Slot {
  SceneObject* object = nullptr;
  uint32_t generation = 1;
};

// Never destroyed: an object that lives in a static (a test's or tool's engine) may be freed
// during exit, after function-local statics made later than it are gone.
std::vector<Slot>& slots() {
  static auto* table = new std::vector<Slot>(1);  // slot 0 stays empty
  return *table;
}
std::vector<uint32_t>& freeList() {
  static auto* list = new std::vector<uint32_t>;
  return *list;
}

}  // namespace

ObjectId ObjectSlots::allocate(SceneObject* object) {
  auto& table = slots();
  uint32_t index;
  if (!freeList().empty()) {
    index = freeList().back();
    freeList().pop_back();
  } else {
    index = static_cast<uint32_t>(table.size());
    table.emplace_back();
  }
  table[index].object = object;
  return {index, table[index].generation};
}

void ObjectSlots::release(ObjectId id) {
  auto& table = slots();
  if (id.index == 0 || id.index >= table.size() || table[id.index].generation != id.generation)
    return;
  table[id.index].object = nullptr;
  ++table[id.index].generation;
  freeList().push_back(id.index);
}

SceneObject* ObjectSlots::resolve(ObjectId id) {
  auto& table = slots();
  if (id.index == 0 || id.index >= table.size()) return nullptr;
  const Slot& s = table[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

ObjectRef::ObjectRef(SceneObject* object) : id_(object ? object->id() : ObjectId{}) {}

}  // namespace eng
