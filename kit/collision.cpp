/*
 * Finds the physics world, an object's body and the object behind a hit, with an empty result for
 * the last two when there is none.
 */
#include "kit/collision.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace kit {

eng::PhysicsWorld& collisionWorld(const eng::Component& asking) {
  return asking.rt().physics();
}

eng::BodyId bodyOf(const eng::SceneObject& object) {
  const auto* collider = object.get<eng::Collider>();
  return collider ? collider->body() : eng::BodyId{};
}

eng::SceneObject* objectHit(const eng::Scene& scene, const eng::Hit& hit) {
  eng::SceneObject* object = eng::objectOfUser(scene.slots(), hit.user);
  // An object waiting to be removed already counts as gone.
  return object && !object->removalPending() ? object : nullptr;
}

}  // namespace kit
