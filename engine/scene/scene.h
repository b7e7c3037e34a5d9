// One loaded scene: its objects in scene order, lookups, instancing and deferred removal.
//
// Scene order is depth-first over the roots in the order they were created, parents before
// children; it is kept, and made again only after the hierarchy changes. Lists that are walked
// while callbacks run are walked by index over their length at the start of the walk, so
// objects created meanwhile wait for the next walk, and removals wait for the end of the frame.
// Beside every component in creation order the scene keeps, for each of the frame's callbacks,
// the components whose type has it (engine/scene/reflect.h), in the same order, and those that
// have not had their first frame.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/parts_by_type.h"
#include "engine/scene/type_filter.h"

namespace eng {

class SceneCatalog;
class Services;

// A component that is a T, and its T part (the same object seen as a T).
template <class T>
struct Typed {
  Component* component;
  T* as;
};

class Scene {
 public:
  Scene(Services& services, SceneCatalog& catalog, std::string name, int number);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The runtime's services, as its components get them (engine/services.h).
  Services& services() const { return services_; }
  // The runtime's handle table, which outlives this scene (engine/scene/lasting_state.h).
  ObjectSlots& slots() const { return slots_; }
  // The runtime's component types, which its scene files name (engine/scene/reflect.h).
  const TypeRegistry& types() const;
  const std::string& name() const { return name_; }
  int number() const { return number_; }

  // False while the scene file is being read: components get no callbacks until every field
  // and reference is in place. goLive() then runs onCreate/onEnable in scene order.
  bool live() const { return live_ && holds_ == 0; }

  SceneObject* create(const std::string& name, SceneObject* parent = nullptr);
  // Instances a template at a position and orientation; its components see onCreate at once.
  // All or nothing: a template that cannot be read whole throws SceneError (naming its file,
  // object and field) and leaves no object, component or handle of it behind.
  SceneObject* instantiate(const std::string& templateName, Vec3 position, Quat rotation);
  // Instancing while the game runs: the same, except that a template that cannot be built
  // yields null and is logged, naming `requester` and what is wrong, once per template in this
  // scene; the game goes on without that instance.
  SceneObject* spawn(const std::string& templateName, Vec3 position, Quat rotation,
                     const std::string& requester);

  // The object at a path of names from the root ("Canvas/Main/Play"), hidden ones included.
  SceneObject* find(const std::string& path) const;
  // The first object with this name anywhere, in scene order.
  SceneObject* findByName(const std::string& name) const;
  // The first object, in scene order, carrying a component of the named type (hidden included).
  SceneObject* findWithType(const std::string& typeName) const;
  std::vector<SceneObject*> activeWithTag(const std::string& tag) const;
  int countActiveWithType(const std::string& typeName) const;

  // Every object in scene order. The list is the scene's own and is made again at the next call
  // after the hierarchy changes: a walk that may create, reparent or remove objects walks a copy.
  const std::vector<SceneObject*>& ordered() const;
  const std::vector<SceneObject*>& roots() const { return roots_; }
  // Every component in creation order.
  const std::vector<Component*>& components() const { return components_; }
  // The components whose type has `callback`, in creation order, for the frame's walk of it.
  const std::vector<Component*>& withCallback(FrameCallback callback) const {
    return withCallback_[static_cast<size_t>(callback)];
  }
  // Every component that is a T, hidden ones included, with its T part: in creation order, or
  // in scene order (an object's own components in theirs). Both lists are kept, and gathered
  // again after components come or go or the hierarchy changes; a walk that may add or remove
  // components walks a copy.
  template <class T>
  const std::vector<Typed<T>>& all() const {
    Kind<T>& kind = kinds_.get<Kind<T>>();
    if (kind.gathered != generation_) {
      kind.inCreationOrder.clear();
      for (Component* c : components_)
        if (T* as = componentAs<T>(c)) kind.inCreationOrder.push_back({c, as});
      kind.gathered = generation_;
      kind.sorted = kNever;
    }
    return kind.inCreationOrder;
  }
  template <class T>
  const std::vector<Typed<T>>& allInSceneOrder() const {
    const std::vector<Typed<T>>& gathered = all<T>();
    Kind<T>& kind = kinds_.get<Kind<T>>();
    if (kind.sorted != orderGeneration()) {
      kind.inSceneOrder = gathered;
      std::stable_sort(kind.inSceneOrder.begin(), kind.inSceneOrder.end(),
                       [this](const Typed<T>& a, const Typed<T>& b) {
                         return orderOf(a.component->object()) < orderOf(b.component->object());
                       });
      kind.sorted = orderGeneration();
    }
    return kind.inSceneOrder;
  }
  template <class T>
  T* findComponent(bool includeHidden = false) const {
    for (const Typed<T>& t : all<T>())
      if (includeHidden || t.component->running()) return t.as;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents(bool includeHidden = false) const {
    std::vector<T*> out;
    for (const Typed<T>& t : all<T>())
      if (includeHidden || t.component->running()) out.push_back(t.as);
    return out;
  }
  // Where an object stands in scene order (0 first).
  size_t orderOf(const SceneObject& o) const {
    ordered();
    return o.orderIndex_;
  }

  // State that components of one kind share across the scene (the enemies' map of the ground,
  // say): made from the scene the first time it is asked for, and dropped with the scene after
  // its objects. T is constructed from a Scene&.
  template <class T>
  T& shared() {
    return shared_.get<T>(*this);
  }

  void scheduleRemoval(SceneObject* object);

 private:
  friend class SceneObject;
  // The frame's own steps, which only the runtime takes.
  friend class Runtime;
  void goLive();
  // While held, components made or shown get no callbacks: a template instance is read whole
  // (fields, references, placement) before any of its components runs.
  void holdCallbacks() { ++holds_; }
  void releaseCallbacks() { --holds_; }
  // The components that have not yet had their first frame, in creation order; the runtime's
  // first-frame walk marks those it starts, and dropStarted() then lets them go.
  const std::vector<Component*>& unstarted() const { return unstarted_; }
  void dropStarted();
  // End of frame: objects marked for removal leave, with their children.
  void applyRemovals();
  void registerComponent(Component* c);
  void addRoot(SceneObject* o);
  void removeRoot(SceneObject* o);
  // A parent's children changed: scene order is made again when next asked for.
  void hierarchyChanged() { orderStale_ = true; }
  // How far each list reached before an instance was built, so a failed one can be taken back.
  struct Marks {
    size_t objects, roots, components, unstarted;
    std::array<size_t, kFrameCallbacks> withCallback;
  };
  Marks marks() const;
  void discardSince(const Marks& marks);

  Services& services_;
  ObjectSlots& slots_;
  SceneCatalog& catalog_;
  // Before objects_, so that it outlives them.
  PartsByType shared_;
  bool live_ = false;
  int holds_ = 0;
  std::string name_;
  int number_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Component*> components_;
  std::array<std::vector<Component*>, kFrameCallbacks> withCallback_;
  std::vector<Component*> unstarted_;
  mutable std::vector<SceneObject*> ordered_;
  mutable bool orderStale_ = true;
  // Counts the changes of the component list and of scene order, for the kept lists by type.
  static constexpr uint64_t kNever = ~uint64_t{0};
  template <class T>
  struct Kind {
    uint64_t gathered = kNever, sorted = kNever;
    std::vector<Typed<T>> inCreationOrder, inSceneOrder;
  };
  uint64_t generation_ = 0;
  mutable uint64_t orderGeneration_ = 0;
  uint64_t orderGeneration() const {
    ordered();
    return orderGeneration_;
  }
  mutable PartsByType kinds_;
  std::vector<SceneObject*> pendingRemoval_;
  std::set<std::string> failedSpawns_;
};

}  // namespace eng
