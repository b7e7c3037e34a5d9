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

#include <cstddef>
#include <cstdint>

#include "engine/scene/component.h"

namespace eng {

namespace detail {

// The answers for one T: an open-addressed table from component type to "is a T".
template <class T>
struct TypeAnswers {
  static constexpr size_t kSize = 128;  // far more types than a game registers
  const TypeInfo* types[kSize] = {};
  bool isT[kSize] = {};

  bool of(Component* c) {
    const TypeInfo* type = &c->type();
    size_t at = (reinterpret_cast<uintptr_t>(type) >> 4) % kSize;
    for (size_t probes = 0; probes < kSize; ++probes, at = (at + 1) % kSize) {
      if (types[at] == type) return isT[at];
      if (!types[at]) {
        types[at] = type;
        isT[at] = dynamic_cast<T*>(c) != nullptr;
        return isT[at];
      }
    }
    return dynamic_cast<T*>(c) != nullptr;  // full: answer without keeping it
  }
};

}  // namespace detail

template <class T>
T* componentAs(Component* c) {
  static detail::TypeAnswers<T> answers;
  return answers.of(c) ? dynamic_cast<T*>(c) : nullptr;
}

template <class T>
const T* componentAs(const Component* c) {
  return componentAs<T>(const_cast<Component*>(c));
}

}  // namespace eng
