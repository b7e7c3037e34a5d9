// The first running component of a type in scene order: how the renderer picks the main
// camera and the light.
#pragma once

#include "engine/scene/scene.h"

namespace eng {

template <class T>
T* firstRunning(const Scene& scene) {
  for (SceneObject* o : scene.ordered()) {
    if (o->removalPending()) continue;
    for (auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->running()) return t;
  }
  return nullptr;
}

}  // namespace eng
