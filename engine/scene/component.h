// The base of every component: its object, its enabled flag, and the engine's callbacks.
//
// Callback order within a frame is fixed in Runtime::frame (engine/runtime.cpp). A component
// runs callbacks only while it is enabled and its object is active in the hierarchy, and the
// frame's walks (physics step, frame, after frame, GUI) visit only the components whose type
// overrides that callback (engine/scene/reflect.h, FrameCallback).
//
//   onCreate        once, the first time the object is active (at load or when first shown)
//   onEnable        each time the component becomes running (after onCreate the first time)
//   onFirstFrame    once, at the start of the first frame in which it runs
//   onFrame         every frame
//   onAfterFrame    every frame, after all onFrame work, due calls and routines
//   onPhysicsStep   every fixed physics step (none at time scale 0)
//   onGui           every immediate-mode GUI pass (several per frame)
//   onDisable       each time it stops running (hidden, disabled, or removed)
//   onTriggerEntered  another collider entered a trigger volume on this object
//   onRemoved       just before the object is destroyed
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/reflect.h"

namespace eng {

class SceneObject;
class Services;

class Component {
 public:
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  // The engine's services (engine/services.h).
  Services& rt() const;
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool running() const;
  bool started() const { return started_; }

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onAfterFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onGui() {}
  virtual void onDisable() {}
  virtual void onTriggerEntered(SceneObject& /*other*/) {}
  virtual void onRemoved() {}

  // Calls one of this component's operations by name; false (and a log line) if it has none.
  bool call(const std::string& operation, const Arg& arg = {});

  template <class D>
  static void describe(Describe<D>&) {}

 protected:
  // Logs an error of this component's object, as "<object path>: what": for a component that
  // finds its scene set up wrong, skips that step and lets the game go on.
  void reportError(const std::string& what) const;
  // A reference the scene was meant to set: false, with a log line naming it, when it is
  // missing, so the operation can stop at that step and the game go on.
  bool present(const ObjectRef& ref, const char* fieldName) const;
  template <class T>
  bool present(const Ref<T>& ref, const char* fieldName) const {
    return ref ? true : (reportMissing(fieldName), false);
  }

 private:
  void reportMissing(const char* fieldName) const;
  friend class SceneObject;
  friend class Scene;
  friend class Runtime;
  void refreshRunning();

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool wasRunning_ = false;
};

template <class T>
Ref<T>::Ref(T* component)
    : owner_(component ? &component->object() : nullptr), component_(component) {}

}  // namespace eng

// Nearly every component needs its object; having it here spares each one the include.
#include "engine/scene/object.h"
