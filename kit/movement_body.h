// The player's body: walking, sprinting, crouching, going prone, jumping and leaning from the
// input contract, with gravity, on the capsule mover in each physics step.
//
// Scene keys: "walkSpeed", "sprintSpeed", "crouchSpeed", "proneSpeed" (m/s), "jumpSpeed" (m/s
// upward), "gravity" (m/s^2), "radius", "standingHeight", "crouchingHeight", "proneHeight"
// (metres), "leanDistance" (metres to the side at a full lean), "leanSpeed" (full leans per
// second), "mainObject" (the object the player normally sits under; empty for none).
//
// Read by others, written each step: "grounded", "jumping" (from a jump until it lands),
// "sprinting", "crouched", "prone", "fallingDistance" (metres dropped since last on ground),
// "leanAmt" (-1 full left .. 1 full right), "leanPos" (leanAmt x leanDistance), "inputX" and
// "inputY" (the sideways and forward input in use, -1 .. 1).
//
// Contracts:
// - Moves along where the player looks (kit/player.h: its aim), flattened, or along the
//   object's own forward when it carries no Player; the object's position is the capsule's
//   foot. Moving the object from outside (a start point) is taken as it is.
// - Collides with the world and enemy layers; collider on the object is its own and is ignored.
// - A dead player (kit/player.h) gets no input: it stands, or falls, where it is.
// - A jump asked for while paused is not kept for later.
#pragma once

#include "engine/physics/capsule_mover.h"
#include "engine/scene/component.h"
#include "kit/capsule_body.h"

namespace kit {

struct PlayerInput;

class MovementBody : public eng::Component {
 public:
  float walkSpeed = 4;
  float sprintSpeed = 6.5f;
  float crouchSpeed = 2;
  float proneSpeed = 1;
  float jumpSpeed = 5;
  float gravity = 18;
  float radius = 0.4f;
  float standingHeight = 1.8f;
  float crouchingHeight = 1.2f;
  float proneHeight = 0.8f;
  float leanDistance = 0.4f;
  float leanSpeed = 5;
  eng::ObjectRef mainObject;

  bool grounded = false;
  bool jumping = false;
  bool sprinting = false;
  bool crouched = false;
  bool prone = false;
  float fallingDistance = 0;
  float leanAmt = 0;
  float leanPos = 0;
  float inputX = 0;
  float inputY = 0;

  void onFrame() override;
  void onPhysicsStep() override;
  static void describe(eng::Describe<MovementBody>& d);

 private:
  void readStance(const PlayerInput& input);
  void lean(const PlayerInput& input, float dt);
  eng::Vec3 desiredVelocity() const;
  float height() const;

  CapsuleBody body_;
  bool jumpQueued_ = false;
};

}  // namespace kit
