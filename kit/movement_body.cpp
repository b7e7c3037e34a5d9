/*
 * Turns the player's input into capsule movement in two stages. Each frame latches a jump press;
 * each physics step then reads the stance, eases the lean, hands a velocity to the capsule mover
 * and copies the outcome into the public fields. The stance comes first because speed, height and
 * the jump test read its flags. The sprint and jump tests see the ground state left by the step
 * before, as the body moves after them.
 */
#include "kit/movement_body.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_clock.h"
#include "engine/services.h"
#include "kit/collision.h"
#include "kit/layers.h"
#include "kit/player.h"
#include "kit/player_input_source.h"

namespace kit {
namespace {

const PlayerInput& inputFor(const eng::SceneObject& object) {
  static const PlayerInput none;
  const Player* player = object.get<Player>();
  return player && player->dead() ? none : inputOf(object);
}

}  // namespace

void MovementBody::onFrame() {
  // A frame may pass without a physics step, so the press is kept until a step takes it.
  if (rt().time().timeScale() > 0 && inputFor(object()).jumpPress) jumpQueued_ = true;
}

void MovementBody::onPhysicsStep() {
  const PlayerInput& input = inputFor(object());
  float dt = rt().time().fixedDeltaTime();
  readStance(input);
  lean(input, dt);

  eng::MoveInput move;
  move.desiredVelocity = desiredVelocity();
  // The exchange stands first so that the press is used up even when the other tests refuse it: a
  // press in the air does not turn into a jump on landing.
  bool jump = std::exchange(jumpQueued_, false) && body_.grounded() && !crouched && !prone;
  move.jumpSpeed = jump ? jumpSpeed : 0;
  move.gravity = gravity;
  move.dt = dt;
  move.radius = radius;
  move.height = height();
  move.self = bodyOf(object());
  eng::MoverSettings settings;
  settings.mask = layer::bits(layer::World, layer::Enemy);
  body_.step(object(), move, collisionWorld(*this), settings);

  grounded = body_.grounded();
  if (jump) jumping = true;
  // The mover may still report ground in the step that starts a jump, so that step must not clear
  // the flag.
  if (grounded && !jump) jumping = false;
  fallingDistance = body_.fallingDistance();
}

void MovementBody::readStance(const PlayerInput& input) {
  prone = input.proneHold;
  crouched = input.crouchHold && !prone;
  inputX = std::clamp(input.moveX, -1.0f, 1.0f);
  inputY = std::clamp(input.moveY, -1.0f, 1.0f);
  sprinting =
      input.sprintHold && inputY > 0 && !crouched && !prone && !input.zoomHold && body_.grounded();
}

void MovementBody::lean(const PlayerInput& input, float dt) {
  float target = (input.leanRightHold ? 1.0f : 0.0f) - (input.leanLeftHold ? 1.0f : 0.0f);
  float step = leanSpeed * dt;
  // Limits the change to one step without overshooting the target: with leanSpeed 5 and dt 0.02, a
  // lean from 0 to 1 goes up by 0.1 a step. Both keys together aim for 0.
  leanAmt = std::clamp(target, leanAmt - step, leanAmt + step);
  leanPos = leanAmt * leanDistance;
}

eng::Vec3 MovementBody::desiredVelocity() const {
  eng::Vec2 stick(inputX, inputY);
  // Keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71), while a half-pushed
  // stick stays slow.
  if (glm::length(stick) > 1) stick = glm::normalize(stick);
  const Player* player = object().get<Player>();
  eng::Vec3 forward = player ? player->aimDirection() : object().forward();
  forward.y = 0;
  // Looking straight up or down leaves no level direction, and normalizing zero would give NaN.
  if (glm::length(forward) == 0) return eng::Vec3(0);
  forward = glm::normalize(forward);
  eng::Vec3 right(forward.z, 0, -forward.x);
  float speed = prone ? proneSpeed : crouched ? crouchSpeed : sprinting ? sprintSpeed : walkSpeed;
  return (forward * stick.y + right * stick.x) * speed;
}

float MovementBody::height() const {
  return prone ? proneHeight : crouched ? crouchingHeight : standingHeight;
}

void MovementBody::describe(eng::Describe<MovementBody>& d) {
  d.field("walkSpeed", &MovementBody::walkSpeed)
      .field("sprintSpeed", &MovementBody::sprintSpeed)
      .field("crouchSpeed", &MovementBody::crouchSpeed)
      .field("proneSpeed", &MovementBody::proneSpeed)
      .field("jumpSpeed", &MovementBody::jumpSpeed)
      .field("gravity", &MovementBody::gravity)
      .field("radius", &MovementBody::radius)
      .field("standingHeight", &MovementBody::standingHeight)
      .field("crouchingHeight", &MovementBody::crouchingHeight)
      .field("proneHeight", &MovementBody::proneHeight)
      .field("leanDistance", &MovementBody::leanDistance)
      .field("leanSpeed", &MovementBody::leanSpeed)
      .field("mainObject", &MovementBody::mainObject)
      .field("grounded", &MovementBody::grounded)
      .field("jumping", &MovementBody::jumping)
      .field("sprinting", &MovementBody::sprinting)
      .field("crouched", &MovementBody::crouched)
      .field("prone", &MovementBody::prone)
      .field("fallingDistance", &MovementBody::fallingDistance)
      .field("leanAmt", &MovementBody::leanAmt)
      .field("leanPos", &MovementBody::leanPos)
      .field("inputX", &MovementBody::inputX)
      .field("inputY", &MovementBody::inputY);
}

}  // namespace kit
