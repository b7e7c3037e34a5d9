// componentAs<T>(c): dynamic_cast<T*>(c) for the walks over every component of a scene, at a
// fraction of its price.
//
// A dynamic_cast climbs the component's class hierarchy comparing type names, a side cast (to
// a second base such as Drawable) most of all, and a scene walk makes thousands of them.
// Whether a component is a T, and where its T part lies, depend only on its complete type (every
// component is made as exactly its registered type), so both are kept in that type's TypeInfo
// (KindAnswers), which lives and dies with the registry that made it: each cast is made once a
// type.
//
// Contracts:
//  - The same answer as dynamic_cast<T*>, for every component.
//  - Main thread only, as everything that walks a scene.
#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/scene/component.h"

namespace eng {

template <class T>
T* componentAs(Component* c) {
  KindAnswers& answers = c->type().kindAnswers;
  const std::type_info* kind = &typeid(T);
  size_t at = KindAnswers::slotOf(kind);
  for (size_t probes = 0; probes < KindAnswers::kSize;
       ++probes, at = (at + 1) % KindAnswers::kSize) {
    if (answers.kinds[at] == kind)
      return answers.isKind[at]
                 ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + answers.offset[at])
                 : nullptr;
    if (!answers.kinds[at]) {
      T* t = dynamic_cast<T*>(c);
      answers.kinds[at] = kind;
      answers.isKind[at] = t != nullptr;
      if (t) answers.offset[at] = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
      return t;
    }
  }
  return dynamic_cast<T*>(c);  // full: answer without keeping it
}

template <class T>
const T* componentAs(const Component* c) {
  return componentAs<T>(const_cast<Component*>(c));
}

}  // namespace eng
