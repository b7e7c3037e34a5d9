// componentAs<T>(c): dynamic_cast<T*>(c) for the walks over every component of a scene, at a
// fraction of its price.
//
// A dynamic_cast that fails (the usual answer in such a walk) climbs the component's whole
// class hierarchy comparing type names, and a scene walk makes thousands of them. Whether a
// component is a T depends only on its type, so the answer is kept once per component type
// (TypeInfo) and the cast is made only for components that are T.
//
// Contracts:
//  - The same answer as dynamic_cast<T*>, for every component.
//  - Main thread only, as everything that walks a scene.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace eng {

template <class T>
T* componentAs(Component* c) {
  // Few component types meet in one scene; the last one asked about is the likeliest next.
  static std::vector<std::pair<const TypeInfo*, bool>> known;
  const TypeInfo* type = &c->type();
  bool isT = false;
  auto it = known.begin();
  while (it != known.end() && it->first != type) ++it;
  if (it != known.end()) {
    isT = it->second;
    if (it != known.begin()) std::iter_swap(it, known.begin());
  } else {
    isT = dynamic_cast<T*>(c) != nullptr;
    known.insert(known.begin(), {type, isT});
  }
  return isT ? dynamic_cast<T*>(c) : nullptr;
}

template <class T>
const T* componentAs(const Component* c) {
  return componentAs<T>(const_cast<Component*>(c));
}

}  // namespace eng
