#include "engine/scene/load_context.h"

#include "engine/scene/object.h"
#include "engine/scene/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_catalog.h"

namespace eng {

void LoadContext::at(std::string object, std::string component, std::string field) {
  object_ = std::move(object);
  component_ = std::move(component);
  field_ = std::move(field);
}

void LoadContext::fail(const std::string& reason) const {
  std::string where = file_;
  if (!object_.empty()) where += ": object '" + object_ + "'";
  if (!component_.empty()) where += ": component '" + component_ + "'";
  if (!field_.empty()) where += ": field '" + field_ + "'";
  throw SceneError(where + ": " + reason);
}

void LoadContext::later(std::function<void(LoadContext&)> fix) {
  deferred_.push_back(
      {object_, component_, field_, bases_.empty() ? nullptr : bases_.back(), std::move(fix)});
}

void LoadContext::runDeferred() {
  for (size_t i = 0; i < deferred_.size(); ++i) {
    at(deferred_[i].object, deferred_[i].component, deferred_[i].field);
    base_ = deferred_[i].base;
    deferred_[i].fix(*this);
  }
  deferred_.clear();
  at({});
}

void LoadContext::requireTemplate(const std::string& name) {
  if (!templates_) return;
  try {
    templates_->checkTemplate(name);
  } catch (const SceneError& e) {
    fail("no usable template '" + name + "': " + e.what());
  }
}

SceneObject* LoadContext::resolve(const std::string& path) {
  SceneObject* found = nullptr;
  if ((path == "." || path.starts_with("./")) && base_) {
    found = base_;
    size_t start = 2;
    while (found && start <= path.size() && path != ".") {
      size_t slash = path.find('/', start);
      found = found->child(path.substr(start, slash == std::string::npos ? slash : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
  } else if (scene_) {
    found = scene_->find(path);
  }
  if (!found) fail("no object at path '" + path + "'");
  return found;
}

}  // namespace eng
