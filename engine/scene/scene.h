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

#include <array>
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
  void goLive();
  // While held, components made or shown get no callbacks: a template instance is read whole
  // (fields, references, placement) before any of its components runs.
  void holdCallbacks() { ++holds_; }
  void releaseCallbacks() { --holds_; }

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
  // The components that have not yet had their first frame, in creation order; the runtime's
  // first-frame walk marks those it starts, and dropStarted() then lets them go.
  const std::vector<Component*>& unstarted() const { return unstarted_; }
  void dropStarted();
  template <class T>
  T* findComponent(bool includeHidden = false) const {
    for (Component* c : components_)
      if (auto* t = componentAs<T>(c); t && (includeHidden || c->running())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents(bool includeHidden = false) const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = componentAs<T>(c); t && (includeHidden || c->running())) out.push_back(t);
    return out;
  }

  // State that components of one kind share across the scene (the enemies' map of the ground,
  // say): made from the scene the first time it is asked for, and dropped with the scene after
  // its objects. T is constructed from a Scene&.
  template <class T>
  T& shared() {
    return shared_.get<T>(*this);
  }

  void scheduleRemoval(SceneObject* object);
  // End of frame: objects marked for removal leave, with their children.
  void applyRemovals();

 private:
  friend class SceneObject;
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
  std::vector<SceneObject*> pendingRemoval_;
  std::set<std::string> failedSpawns_;
};

}  // namespace eng
