// componentAs<T>(c): dynamic_cast<T*>(c) for the walks over every component of a scene, at a
// fraction of its price.
//
// A dynamic_cast climbs the component's class hierarchy comparing type names, a side cast (to
// a second base such as Drawable) most of all, and a scene walk makes thousands of them.
// Whether a component is a T, and where its T part lies, depend only on its complete type (every
// component is made as exactly its registered type), so both are kept in that type's TypeInfo
// (KindAnswers), which lives and dies with the registry that made it: each cast is made once a
// type. SceneObject::get<T> casts the same way (detail::keptCast, engine/scene/reflect.h).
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
  return detail::keptCast<T>(c);
}

template <class T>
const T* componentAs(const Component* c) {
  return componentAs<T>(const_cast<Component*>(c));
}

}  // namespace eng
