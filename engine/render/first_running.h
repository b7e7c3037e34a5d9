// The first running component of a type in scene order: how the renderer picks the main
// camera and the light, and how the player finds its view, several times a frame.
#pragma once

#include "engine/scene/scene.h"

namespace eng {

template <class T>
T* firstRunning(const Scene& scene) {
  for (const Typed<T>& t : scene.allInSceneOrder<T>())
    if (t.component->running()) return t.as;
  return nullptr;
}

}  // namespace eng
