// Colliders: scene components that put their object into the scene's collision world.
//
//   Collider          the shared keys: "center" (offset in the object's space), "isTrigger",
//                     "layer" (0..31), "moving" (follow the object every physics step)
//   BoxCollider       "size" [x, y, z], times the object's scale
//   SphereCollider    "radius"
//   CapsuleCollider   "radius", "height" (total, caps included; upright)
//
// A collider is in the world while it is running and leaves it when hidden, disabled or
// removed; its fields are read each time it joins. A trigger's object hears onTriggerEntered(other)
// on each of its running components once each time another collider starts to overlap it.
#pragma once

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace eng {

class Collider : public Component {
 public:
  Vec3 center{0, 0, 0};
  bool isTrigger = false;
  int layer = 0;
  bool moving = false;

  BodyId body() const { return body_; }
  // Puts the body where the object now is; the runtime calls it each step for moving colliders.
  void follow();

  void onEnable() override;
  void onDisable() override;
  void onRemoved() override;

  template <class D>
  static void describe(Describe<D>& d) {
    d.field("center", &Collider::center)
        .field("isTrigger", &Collider::isTrigger)
        .field("layer", &Collider::layer)
        .field("moving", &Collider::moving);
  }

 protected:
  virtual Shape shape() const = 0;

 private:
  BodyId body_;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  static void describe(Describe<BoxCollider>& d);

 protected:
  Shape shape() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  static void describe(Describe<SphereCollider>& d);

 protected:
  Shape shape() const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.4f;
  float height = 1.8f;
  static void describe(Describe<CapsuleCollider>& d);

 protected:
  Shape shape() const override;
};

// The value a body carries to name its object, and back.
uint64_t userOf(const SceneObject& object);
SceneObject* objectOfUser(const ObjectSlots& slots, uint64_t user);

}  // namespace eng
