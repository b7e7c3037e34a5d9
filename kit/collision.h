// The kit's way into the scene's collision world: the world itself, the body a scene object's
// collider made, and the object behind a query's hit.
#pragma once

#include "engine/physics/physics_world.h"

namespace eng {
class Component;
class Scene;
class SceneObject;
}  // namespace eng

namespace kit {

eng::PhysicsWorld& collisionWorld(const eng::Component& asking);
// The body of the first collider on `object`; "no body" when it has none.
eng::BodyId bodyOf(const eng::SceneObject& object);
// The object of `scene` whose collider the query struck; null when it is gone.
eng::SceneObject* objectHit(const eng::Scene& scene, const eng::Hit& hit);

}  // namespace kit
