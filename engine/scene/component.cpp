/*
 * Drives a component's callbacks from its state. Enabling goes through refreshRunning(), which
 * compares the present state with the last one reported and fires callbacks on a change only.
 * Errors are logged with the object's path, and named operations are looked up in the component's
 * type.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace eng {

Services& Component::rt() const {
  return object_->scene().services();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshRunning();
}

bool Component::running() const {
  return enabled_ && !object_->removalPending() && object_->activeInHierarchy();
}

// Nothing fires until the scene is live. wasRunning_ is updated before the callbacks, so a refresh
// made from inside one compares with the new state.
void Component::refreshRunning() {
  bool now = running() && object_->scene().live();
  if (now == wasRunning_) return;
  wasRunning_ = now;
  if (now) {
    if (!created_) {
      created_ = true;
      onCreate();
    }
    onEnable();
  } else {
    onDisable();
  }
}

bool Component::present(const ObjectRef& ref, const char* fieldName) const {
  if (ref) return true;
  reportMissing(fieldName);
  return false;
}

void Component::reportError(const std::string& what) const {
  rt().log().error(object_->path() + ": " + what);
}

void Component::reportMissing(const char* fieldName) const {
  reportError(type_->name + "." + fieldName + " is missing");
}

bool Component::call(const std::string& operation, const Arg& arg) {
  const OperationInfo* op = type_->operation(operation);
  if (!op) {
    reportError(type_->name + " has no operation '" + operation + "'");
    return false;
  }
  op->call(*this, arg);
  return true;
}

}  // namespace eng
