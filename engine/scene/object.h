// Scene objects: a name, a tag, an active flag, a placement in a parent, and components.
//
// A hidden object's components run nothing, nor do its children's. Activity changes call the
// components' onEnable/onDisable at once; removal is deferred to the end of the frame by the
// Scene, after which every ObjectRef and Ref<T> to the object tests absent.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/reflect.h"

namespace eng {

class Scene;
class Component;

// Position, rotation and scale relative to the parent (or the world for a root).
struct Placement {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
};

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  ObjectId id() const { return id_; }
  Scene& scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  // Names from the scene root joined by '/'.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // Placement.
  Placement& local() { return local_; }
  const Placement& local() const { return local_; }
  Vec3 worldPosition() const;
  Quat worldRotation() const;
  Vec3 worldScale() const;
  Mat4 worldMatrix() const;
  void setWorldPosition(Vec3 p);
  void setWorldRotation(Quat q);
  Vec3 forward() const { return worldRotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return worldRotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return worldRotation() * Vec3(0, 1, 0); }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  // Keeps the local placement; pass nullptr to make the object a root.
  void setParent(SceneObject* parent);
  SceneObject* child(const std::string& name) const;
  SceneObject* root();

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* add(const TypeInfo& type);
  template <class T>
  T* add() {
    return static_cast<T*>(add(types().of<T>()));
  }
  // The component types of this object's runtime.
  const TypeRegistry& types() const;
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = detail::keptCast<T>(c.get())) return t;
    return nullptr;
  }
  Component* get(const std::string& typeName) const;
  // The first component of T on this object or one below it, in scene order.
  template <class T>
  T* getInChildren(bool includeHidden = false) const;

  // Calls the operation on every component of this object that has it. Returns how many ran.
  int send(const std::string& operation, const Arg& arg = {});
  // The same, then on the parent, and on up to the root.
  int sendUpwards(const std::string& operation, const Arg& arg = {});
  // What a bound control or the runner does: calls the operation on every component that has
  // it, running or not, as a direct call would. Returns how many had it.
  int callOperation(const std::string& operation, const Arg& arg = {});

  // Deferred: the object and its children leave the scene at the end of the frame.
  void remove();
  bool removalPending() const { return removalPending_; }

 private:
  friend class Scene;
  friend class SceneCatalog;
  void refreshComponents();
  void detachFromParent();

  Scene& scene_;
  ObjectId id_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool removalPending_ = false;
  Placement local_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  mutable size_t orderIndex_ = 0;  // where it stood when the scene last made its order
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

#include "engine/scene/component.h"

namespace eng {
template <class T>
T* SceneObject::getInChildren(bool includeHidden) const {
  if (!includeHidden && !activeInHierarchy()) return nullptr;
  if (T* t = get<T>()) return t;
  for (SceneObject* c : children_)
    if (T* t = c->getInChildren<T>(includeHidden)) return t;
  return nullptr;
}
}  // namespace eng
