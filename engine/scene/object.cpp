/*
 * Keeps an object's place in the scene tree, works out its world placement from its ancestors on
 * each call, and passes operations to its components. World values are not cached, so a change to
 * a parent's placement shows in the next query. Changing the parent or the active flag refreshes
 * the components of the whole subtree, while adding a component refreshes just that one.
 * Components are owned here; parent and child links are plain pointers.
 */
#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace eng {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), id_(scene.slots().allocate(this)), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  scene_.slots().release(id_);
}

std::string SceneObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::setActive(bool active) {
  // Setting the flag it already has calls nothing. Otherwise the flag is stored before the
  // refresh, so components that ask activeInHierarchy() see the new state.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshComponents();
}

void SceneObject::refreshComponents() {
  // Index walks: a callback may add components or children to what is being walked.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshRunning();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshComponents();
}

// The translation column of worldMatrix(), without making the matrix: a crowd asks every step.
Vec3 SceneObject::worldPosition() const {
  // The fourth coordinate is 1 so that the parent's translation counts. With an unrotated root
  // parent at (10, 0, 0) scaled by 2, a local (1, 0, 0) lands at (12, 0, 0).
  return parent_ ? Vec3(parent_->worldMatrix() * Vec4(local_.position, 1)) : local_.position;
}

Quat SceneObject::worldRotation() const {
  return parent_ ? parent_->worldRotation() * local_.rotation : local_.rotation;
}

Vec3 SceneObject::worldScale() const {
  return parent_ ? parent_->worldScale() * local_.scale : local_.scale;
}

Mat4 SceneObject::worldMatrix() const {
  // Read from the right: scale, then rotate, then translate. Another order would scale or turn the
  // object's own offset.
  Mat4 m = glm::translate(Mat4(1), local_.position) * glm::mat4_cast(local_.rotation) *
           glm::scale(Mat4(1), local_.scale);
  return parent_ ? parent_->worldMatrix() * m : m;
}

void SceneObject::setWorldPosition(Vec3 p) {
  // The inverse of worldPosition(): under a root parent at (10, 0, 0) scaled by 2, a world (12, 0,
  // 0) is stored as (1, 0, 0). It needs a parent matrix that can be inverted, so no scale of 0
  // above.
  local_.position = parent_ ? Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(p, 1)) : p;
}

void SceneObject::setWorldRotation(Quat q) {
  local_.rotation = parent_ ? glm::inverse(parent_->worldRotation()) * q : q;
}

// The new parent must not be this object or one below it, since walks up the parent links rely on
// reaching a root.
void SceneObject::setParent(SceneObject* parent) {
  if (parent == parent_) return;
  // Runs while parent_ still holds the old parent, because that decides whether to leave a child
  // list or the scene's roots.
  detachFromParent();
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    scene_.hierarchyChanged();
  } else {
    scene_.addRoot(this);
  }
  // The new ancestors may be hidden where the old ones were not, or the reverse, so the subtree is
  // checked again.
  refreshComponents();
}

void SceneObject::detachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    scene_.hierarchyChanged();
  } else {
    scene_.removeRoot(this);
  }
}

SceneObject* SceneObject::child(const std::string& name) const {
  for (SceneObject* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

const TypeRegistry& SceneObject::types() const {
  return scene_.types();
}

Component* SceneObject::add(const TypeInfo& type) {
  std::unique_ptr<Component> c = type.create();
  Component* raw = c.get();
  // The owner and type are set before the component is registered and refreshed, as both steps may
  // lead to code that asks for them. The raw pointer stays good when the vector grows, since just
  // the unique_ptrs move.
  raw->object_ = this;
  raw->type_ = &type;
  components_.push_back(std::move(c));
  scene_.registerComponent(raw);
  raw->refreshRunning();
  return raw;
}

Component* SceneObject::get(const std::string& typeName) const {
  for (auto& c : components_)
    if (c->type().name == typeName) return c.get();
  return nullptr;
}

int SceneObject::send(const std::string& operation, const Arg& arg) {
  int ran = 0;
  // Walks by index, so an operation may add components, and those are reached too. running() is
  // tested right before each call: a component stopped by an earlier one is skipped.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    const OperationInfo* op = c->type().operation(operation);
    if (op && c->running()) {
      op->call(*c, arg);
      ++ran;
    }
  }
  return ran;
}

int SceneObject::sendUpwards(const std::string& operation, const Arg& arg) {
  int ran = 0;
  // The parent is read after the object's own components have run, so an operation that moves the
  // object sends the rest of the walk up the new parents.
  for (SceneObject* o = this; o; o = o->parent_) ran += o->send(operation, arg);
  return ran;
}

int SceneObject::callOperation(const std::string& operation, const Arg& arg) {
  int found = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (const OperationInfo* op = c->type().operation(operation)) {
      op->call(*c, arg);
      ++found;
    }
  }
  return found;
}

void SceneObject::remove() {
  scene_.scheduleRemoval(this);
}

}  // namespace eng
