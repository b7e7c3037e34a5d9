// The first running component of a type in scene order: how the renderer picks the main
// camera and the light, and how the player finds its view, several times a frame.
#pragma once

#include "engine/scene/scene.h"

namespace eng {

namespace detail {
// Depth-first in scene order, stopping at the first match; a hidden object's branch runs
// nothing and is passed over whole.
template <class T>
T* firstRunningBelow(SceneObject* o) {
  if (!o->activeSelf()) return nullptr;
  if (!o->removalPending())
    for (auto& c : o->components())
      if (auto* t = componentAs<T>(c.get()); t && t->running()) return t;
  for (SceneObject* child : o->children())
    if (T* t = firstRunningBelow<T>(child)) return t;
  return nullptr;
}
}  // namespace detail

template <class T>
T* firstRunning(const Scene& scene) {
  for (SceneObject* root : scene.roots())
    if (T* t = detail::firstRunningBelow<T>(root)) return t;
  return nullptr;
}

}  // namespace eng
