/*
 * Keeps one PhysicsWorld body per collider in line with its scene object. Enabling builds the body
 * from the current fields and the subclass's shape(), disabling only switches it off, and removal
 * frees it.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/physics_world.h"
#include "engine/services.h"

namespace eng {

// Index in the high half, generation in the low: index 3, generation 2 gives 0x0000000300000002.
// objectOfUser must split it the same way.
uint64_t userOf(const SceneObject& object) {
  return (uint64_t(object.id().index) << 32) | object.id().generation;
}

SceneObject* objectOfUser(const ObjectSlots& slots, uint64_t user) {
  return slots.resolve({uint32_t(user >> 32), uint32_t(user & 0xffffffffu)});
}

void Collider::follow() {
  rt().physics().setPose(body_, Vec3(object().worldMatrix() * Vec4(center, 1)),
                         object().worldRotation());
}

// The body is made anew each time, so that fields changed while it was out take effect.
void Collider::onEnable() {
  PhysicsWorld& world = rt().physics();
  // Frees the body onDisable left switched off; on the first enable the default id names nothing
  // and this does nothing.
  world.remove(body_);
  BodyDef def;
  def.shape = shape();
  def.position = Vec3(object().worldMatrix() * Vec4(center, 1));
  def.rotation = object().worldRotation();
  def.motion = moving ? Motion::Moving : Motion::Static;
  def.layer = layer;
  def.trigger = isTrigger;
  def.user = userOf(object());
  body_ = world.add(def);
}

void Collider::onDisable() {
  rt().physics().setEnabled(body_, false);
}

void Collider::onRemoved() {
  rt().physics().remove(body_);
}

void BoxCollider::describe(Describe<BoxCollider>& d) {
  Collider::describe(d);
  d.field("size", &BoxCollider::size);
}

Shape BoxCollider::shape() const {
  // Halved because BoxShape takes half extents: size 2 at scale 3 gives 3.
  return BoxShape{size * object().worldScale() * 0.5f};
}

void SphereCollider::describe(Describe<SphereCollider>& d) {
  Collider::describe(d);
  d.field("radius", &SphereCollider::radius);
}

Shape SphereCollider::shape() const {
  return SphereShape{radius};
}

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
  Collider::describe(d);
  d.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::shape() const {
  // The world raises a height below twice the radius: radius 0.4, height 0.5 becomes 0.8.
  return CapsuleShape{radius, height};
}

}  // namespace eng
