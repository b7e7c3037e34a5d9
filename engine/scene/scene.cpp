#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/lasting_state.h"
#include "engine/scene/scene_catalog.h"
#include "engine/services.h"

namespace eng {

Scene::Scene(Services& services, SceneCatalog& catalog, std::string name, int number)
    : services_(services),
      slots_(services.lasting().slots()),
      catalog_(catalog),
      name_(std::move(name)),
      number_(number) {}

const TypeRegistry& Scene::types() const {
  return catalog_.types();
}

Scene::~Scene() {
  // Tear down quietly: callbacks of a dying scene must not reach into its half-destroyed
  // neighbours, so components only hear onRemoved.
  live_ = false;
  for (Component* c : components_) c->onRemoved();
  components_.clear();
  for (auto& walk : withCallback_) walk.clear();
  unstarted_.clear();
  roots_.clear();
  ordered_.clear();
  objects_.clear();
}

void Scene::goLive() {
  live_ = true;
  // A copy: onCreate may make objects, which then come live as they are made.
  std::vector<SceneObject*> order = ordered();
  for (SceneObject* o : order)
    if (ObjectRef(o)) o->refreshComponents();
}

void Scene::registerComponent(Component* c) {
  components_.push_back(c);
  ++generation_;
  for (size_t k = 0; k < kFrameCallbacks; ++k)
    if (c->type().has(FrameCallback(k))) withCallback_[k].push_back(c);
  unstarted_.push_back(c);
}

void Scene::dropStarted() {
  std::erase_if(unstarted_, [](Component* c) { return c->started(); });
}

void Scene::addRoot(SceneObject* o) {
  roots_.push_back(o);
  hierarchyChanged();
}

void Scene::removeRoot(SceneObject* o) {
  std::erase(roots_, o);
  hierarchyChanged();
}

SceneObject* Scene::create(const std::string& name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, name));
  SceneObject* o = objects_.back().get();
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    hierarchyChanged();
  } else {
    addRoot(o);
  }
  return o;
}

SceneObject* Scene::instantiate(const std::string& templateName, Vec3 position, Quat rotation) {
  holdCallbacks();
  // Taken before the template is read, so that a failure can cut the lists back to this point. The
  // discard comes before the callbacks are released, leaving no half-read object for them to
  // reach.
  Marks before = marks();
  SceneObject* o = nullptr;
  try {
    o = catalog_.instantiate(*this, templateName);
  } catch (...) {
    discardSince(before);
    releaseCallbacks();
    throw;
  }
  // Placed before the callbacks are released, so the first ones see the final position and
  // rotation. The template's own scale is kept.
  o->local().position = position;
  o->local().rotation = rotation;
  releaseCallbacks();
  o->refreshComponents();
  return o;
}

SceneObject* Scene::spawn(const std::string& templateName, Vec3 position, Quat rotation,
                          const std::string& requester) {
  try {
    return instantiate(templateName, position, rotation);
  } catch (const SceneError& e) {
    // insert() reports true only for a new name, so each template is logged once per scene, even
    // when another requester fails on it later. Exceptions other than SceneError pass through.
    if (failedSpawns_.insert(templateName).second)
      services_.log().error(requester + ": cannot spawn the template '" + templateName +
                            "': " + e.what());
    return nullptr;
  }
}

// While an instance is read no component runs, so nothing outside it can have been made or
// have taken a reference to it: everything past the marks is its own and goes quietly.
Scene::Marks Scene::marks() const {
  Marks m{objects_.size(), roots_.size(), components_.size(), unstarted_.size(), {}};
  for (size_t k = 0; k < kFrameCallbacks; ++k) m.withCallback[k] = withCallback_[k].size();
  return m;
}

// Every list only grows while an instance is read, so cutting each back to its mark takes the
// instance out of it. An instance's objects may hang under an object from before the marks.
void Scene::discardSince(const Marks& marks) {
  components_.resize(marks.components);
  for (size_t k = 0; k < kFrameCallbacks; ++k) withCallback_[k].resize(marks.withCallback[k]);
  unstarted_.resize(marks.unstarted);
  ++generation_;
  roots_.resize(marks.roots);
  objects_.resize(marks.objects);
  hierarchyChanged();
}

SceneObject* Scene::find(const std::string& path) const {
  SceneObject* at = nullptr;
  size_t start = 0;
  // For "A/B" the first pass searches the roots for A and the second searches A's children for B.
  // The first match at a level is final: if two roots are named A and only the second has a B, the
  // result is null. An empty path looks for a root with an empty name.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
    const std::vector<SceneObject*>& level = at ? at->children() : roots_;
    auto it =
        std::find_if(level.begin(), level.end(), [&](SceneObject* o) { return o->name() == part; });
    if (it == level.end()) return nullptr;
    at = *it;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

const std::vector<SceneObject*>& Scene::ordered() const {
  if (!orderStale_) return ordered_;
  ordered_.clear();
  ordered_.reserve(objects_.size());
  auto visit = [this](auto& self, SceneObject* o) -> void {
    o->orderIndex_ = ordered_.size();
    ordered_.push_back(o);
    for (SceneObject* c : o->children()) self(self, c);
  };
  for (SceneObject* r : roots_) visit(visit, r);
  orderStale_ = false;
  ++orderGeneration_;
  return ordered_;
}

SceneObject* Scene::findByName(const std::string& name) const {
  // Hidden objects and those awaiting removal are found as well, unlike in activeWithTag().
  for (SceneObject* o : ordered())
    if (o->name() == name) return o;
  return nullptr;
}

SceneObject* Scene::findWithType(const std::string& typeName) const {
  for (SceneObject* o : ordered())
    if (o->get(typeName)) return o;
  return nullptr;
}

std::vector<SceneObject*> Scene::activeWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : ordered())
    if (o->tag() == tag && o->activeInHierarchy() && !o->removalPending()) out.push_back(o);
  return out;
}

int Scene::countActiveWithType(const std::string& typeName) const {
  int n = 0;
  for (SceneObject* o : ordered())
    if (o->activeInHierarchy() && !o->removalPending() && o->get(typeName)) ++n;
  return n;
}

void Scene::scheduleRemoval(SceneObject* object) {
  if (object->removalPending_) return;
  // Marking the whole branch now makes the objects stop running at once and read as
  // removed to every lookup, while their memory stays valid until the end of the frame.
  auto mark = [this](auto& self, SceneObject* o) -> void {
    o->removalPending_ = true;
    pendingRemoval_.push_back(o);
    for (SceneObject* c : o->children()) self(self, c);
  };
  mark(mark, object);
  // One call is enough, as it descends through the branch; it comes after the marking so that
  // callbacks see the whole branch as leaving.
  object->refreshComponents();
}

void Scene::applyRemovals() {
  while (!pendingRemoval_.empty()) {
    std::vector<SceneObject*> batch = std::exchange(pendingRemoval_, {});
    for (SceneObject* o : batch)
      for (auto& c : o->components_) c->onRemoved();
    for (SceneObject* o : batch)
      if (!o->parent_ || !o->parent_->removalPending_) o->detachFromParent();
    auto leaving = [](Component* c) { return c->object().removalPending(); };
    std::erase_if(components_, leaving);
    for (auto& walk : withCallback_) std::erase_if(walk, leaving);
    std::erase_if(unstarted_, leaving);
    ++generation_;
    std::erase_if(objects_,
                  [](const std::unique_ptr<SceneObject>& o) { return o->removalPending_; });
    hierarchyChanged();
  }
}

}  // namespace eng
