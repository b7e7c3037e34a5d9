// One fixed step of an upright walking capsule: ground, slopes, walls, ledges, falling, landing.
//
//   CapsuleState   where the capsule is and what it stands on; the caller keeps it between steps
//   MoveInput      what this one step asks for
//   MoverSettings  tuning shared by every capsule of a kind
//   moveCapsule()  the step
//
// Contracts:
//  - moveCapsule is pure: its result depends only on its arguments, and it changes nothing else.
//    The world is reached only through CollisionQueries::sweepCapsule, so a test can hand it a
//    made-up world.
//  - Up is +Y; gravity pulls along -Y.
//  - position is the capsule's FOOT, the lowest point of its bottom cap. Its centre is
//    position + (0, height / 2, 0), so crouching (a lower height) keeps the feet where they are.
//  - Every movement is swept over its whole length before it is made, so no speed and no dt can
//    carry the capsule through a body. It ends each move about skinWidth short of what it hit.
//  - A step never leaves the capsule at a place or speed that is not finite: one asked in
//    numbers that are not finite, or one so long that its arithmetic overflows, is not taken.
//  - Standing still on walkable ground, the position does not change from step to step.
//  - The capsule's own body (MoveInput::self) is never hit. A capsule that starts a step already
//    inside a body is not pushed out; it can still move away from it.
#pragma once

#include <limits>

#include "engine/core/math.h"
#include "engine/physics/collision_queries.h"

namespace eng {

struct CapsuleState {
  Vec3 position{0};  // the foot
  // The horizontal part is what the capsule moved at, less what walls took away; the vertical
  // part is the falling or jumping speed, 0 while grounded.
  Vec3 velocity{0};
  // Total height actually in use. Lags MoveInput::height while there is no room to stand up.
  // 0 before the first step: the input's height is taken as it is.
  float height = 0;
  bool grounded = false;
  Vec3 groundNormal{0, 1, 0};  // the surface under the capsule, while grounded
  // Highest foot height since the capsule last stood on ground; lowest() until it has moved.
  float fallStartY = std::numeric_limits<float>::lowest();
  bool landed = false;     // true only for the step on which the capsule touched down
  float fallDistance = 0;  // on that step: fallStartY less the landing height; otherwise 0
};

struct MoveInput {
  Vec3 desiredVelocity{0};  // world space, m/s; only x and z are used, in the air too
  float jumpSpeed = 0;      // > 0 asks to leave the ground upward at this speed; needs grounded
  float gravity = 9.81f;    // downward acceleration, m/s^2
  float dt = 1.0f / 60;     // seconds; <= 0 leaves the state as it is
  float radius = 0.4f;
  float height = 1.8f;  // wanted total height, caps included; lower it to crouch or go prone
  BodyId self;          // the capsule's own collider, if it has one
};

struct MoverSettings {
  float maxSlopeDegrees = 45;  // steeper ground is a wall to walk into and a slide to fall down
  // Ledges up to this high are stepped onto; walking down, the capsule keeps to the ground over
  // drops up to this deep instead of falling. A ledge's edge under the rounded bottom holds the
  // capsule up while it is no higher than this above the feet.
  float stepHeight = 0.35f;
  float skinWidth = 0.01f;  // gap kept to surfaces, so the next sweep does not start in contact
  // Collide-and-slide passes per move; each may turn along one more surface.
  int slideIterations = 4;
  uint32_t mask = kAllLayers;  // the layers the capsule collides with
};

CapsuleState moveCapsule(const CapsuleState& state, const MoveInput& input,
                         const CollisionQueries& world, const MoverSettings& settings);

}  // namespace eng
