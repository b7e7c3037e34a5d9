// componentAs<T>(c): dynamic_cast<T*>(c) for the walks over every component of a scene, at a
// fraction of its price.
//
// A dynamic_cast that fails (the usual answer in such a walk) climbs the component's whole
// class hierarchy comparing type names, and a scene walk makes thousands of them. Whether a
// component is a T depends only on its type, so the answer is kept in that type's TypeInfo
// (KindAnswers), which lives and dies with the registry that made it, and the cast is made only
// for components that are T.
//
// Contracts:
//  - The same answer as dynamic_cast<T*>, for every component.
//  - Main thread only, as everything that walks a scene.
#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/scene/component.h"

namespace eng {

namespace detail {

// Whether c is a T, asked of c's type: answered by dynamic_cast the first time and kept in the
// type's KindAnswers after that.
template <class T>
bool isA(Component* c) {
  KindAnswers& answers = c->type().kindAnswers;
  const std::type_info* kind = &typeid(T);
  size_t at = KindAnswers::slotOf(kind);
  for (size_t probes = 0; probes < KindAnswers::kSize;
       ++probes, at = (at + 1) % KindAnswers::kSize) {
    if (answers.kinds[at] == kind) return answers.isKind[at];
    if (!answers.kinds[at]) {
      answers.kinds[at] = kind;
      answers.isKind[at] = dynamic_cast<T*>(c) != nullptr;
      return answers.isKind[at];
    }
  }
  return dynamic_cast<T*>(c) != nullptr;  // full: answer without keeping it
}

}  // namespace detail

template <class T>
T* componentAs(Component* c) {
  return detail::isA<T>(c) ? dynamic_cast<T*>(c) : nullptr;
}

template <class T>
const T* componentAs(const Component* c) {
  return componentAs<T>(const_cast<Component*>(c));
}

}  // namespace eng
