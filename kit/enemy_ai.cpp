/*
 * Runs an enemy's turn in each physics step: it decides whether to hunt, picks a velocity, moves
 * the capsule, reports where it ended up, then strikes and chooses a clip. One list of neighbours
 * from the crowd serves both the steering and the movement, so it is fetched before either. The
 * report follows the move so that the crowd files the new place. The distance found while chasing
 * decides the strike and the clip.
 */
#include "kit/enemy_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/frame_clock.h"
#include "engine/physics/colliders.h"
#include "engine/render/animator.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/collision.h"
#include "kit/enemy_damage.h"
#include "kit/layers.h"
#include "kit/navigation/crowd_world.h"
#include "kit/player.h"

namespace kit {

namespace {

// Where a zombie looks and reaches for: the player's head above its feet, wherever the camera is.
eng::Vec3 eyeOf(const Player& player) {
  return player.object().worldPosition() + eng::Vec3(0, Player::kEyeHeight, 0);
}

// A capsule turned further than this from upright would have its ends a millimetre off where the
// crowd's world, which takes every capsule as upright, puts them.
constexpr float kLeastUpright = 1 - 1e-6f;

// The player's capsule where the collision world holds it, as the crowd's world takes its
// members; none unless the player's collider is an upright capsule in that world.
std::optional<SpatialGrid::Body> capsuleOf(const Player& player) {
  const auto* collider = player.object().get<eng::Collider>();
  if (!collider) return std::nullopt;
  const eng::PhysicsWorld& world = collisionWorld(player);
  std::optional<eng::PhysicsWorld::Pose> pose = world.pose(collider->body());
  std::optional<eng::Shape> shape = world.shape(collider->body());
  const auto* capsule = shape ? std::get_if<eng::CapsuleShape>(&*shape) : nullptr;
  if (!capsule || !world.enabled(collider->body())) return std::nullopt;
  // The rotated up axis has the cosine of the tilt as its y. The limit allows about 0.0014
  // radians, which moves the end of a 1.8 m capsule some 1.3 mm sideways.
  if ((glm::normalize(pose->rotation) * eng::Vec3(0, 1, 0)).y < kLeastUpright) return std::nullopt;
  // The pose is the capsule's middle while the grid's bodies stand on their foot: a 1.8 m capsule
  // centred at y 0.9 has its foot at 0.
  eng::Vec3 foot = pose->position - eng::Vec3(0, 0.5f * capsule->height, 0);
  return SpatialGrid::Body{&player, foot, capsule->radius, capsule->height, 0, 0};
}

}  // namespace

// Without this baseline of 0 being replaced, a first blow from 100 to 90 would not count as a
// loss, since 90 is not below 0.
void EnemyAI::onFirstFrame() {
  if (auto* record = object().get<EnemyDamage>()) lastHitPoints_ = record->hitPoints;
}

// Compares with the hit points at the previous call and then stores the new ones, so one loss is
// told once. Hit points that rise lift the baseline too.
bool EnemyAI::hurt() {
  auto* record = object().get<EnemyDamage>();
  if (!record) return false;
  bool lost = record->hitPoints < lastHitPoints_;
  lastHitPoints_ = record->hitPoints;
  return lost;
}

eng::Vec3 EnemyAI::eye() const {
  return object().worldPosition() + eng::Vec3(0, kEyeHeight, 0);
}

bool EnemyAI::clearLine(eng::Vec3 from, eng::Vec3 to) const {
  eng::Vec3 toward = to - from;
  float distance = glm::length(toward);
  // Coinciding points count as clear, which also spares casting a ray without a direction.
  return distance <= 0 ||
         !collisionWorld(*this).rayCast(from, toward, distance, layer::bits(layer::World));
}

bool EnemyAI::sees(const Player& player) const {
  eng::Vec3 target = eyeOf(player);
  eng::Vec3 toward = target - eye();
  if (glm::length(toward) > sightRange) return false;
  eng::Vec3 flat(toward.x, 0, toward.z), facing = object().forward();
  facing.y = 0;
  // The angle is taken on the ground, so height does not narrow the view: a field of 140 degrees
  // passes up to 70 either side. With either vector vertical there is no angle to test, and the
  // ray alone decides.
  if (glm::length(flat) > 0 && glm::length(facing) > 0) {
    float cosine = glm::dot(glm::normalize(flat), glm::normalize(facing));
    if (cosine < std::cos(glm::radians(fieldOfView / 2))) return false;
  }
  return clearLine(eye(), target);
}

void EnemyAI::onPhysicsStep() {
  Player* player = findPlayer(object().scene());
  bool hunting = player && !player->dead();
  // hurt() stands first so that a blow alerts the enemy whichever way it faces, without a sight
  // test.
  if (hunting && !alerted) alerted = hurt() || sees(*player);
  hunting = hunting && alerted;

  // chase() caps its speed at chaseSpeed, so this is the furthest walk() can reach. Adding the
  // widest member keeps anyone the step could touch in the list. With the defaults and a 0.02 s
  // step: 0.35 + 0.05 + 0.1 = 0.5, so 1.1 m is searched.
  float longestStep = radius + chaseSpeed * rt().time().fixedDeltaTime() + kClearMargin;
  std::span<const SpatialGrid::Body> near = crowd().near(
      this, object().worldPosition(), std::max(kPersonalSpace, longestStep + Crowd::kWidestMember));
  float distance = 0;
  eng::MoveInput move;
  move.desiredVelocity = hunting ? chase(*player, near, distance) : eng::Vec3(0);
  move.gravity = gravity;
  move.dt = rt().time().fixedDeltaTime();
  move.radius = radius;
  move.height = height;
  move.self = ownBody();
  // Done even when not hunting, so that gravity still acts on an idle enemy.
  walk(move, player, near);
  crowd().report(this, object().worldPosition(), radius, height);

  if (!hunting) return animate("idle");
  // Comes before the clip is chosen, because it may change strikeBlocked_.
  strike(*player, distance);
  if (inStrikingRange(distance) && !strikeBlocked_) return animate("attack");
  animate(waiting_ ? "idle" : "walk");
}

eng::Vec3 EnemyAI::chase(const Player& player, std::span<const SpatialGrid::Body> near,
                         float& distance) {
  eng::Vec3 here = object().worldPosition(), there = player.object().worldPosition();
  eng::Vec3 to = there - here;
  to.y = 0;
  // Set before the early return, so that an enemy with no way can still strike.
  distance = glm::length(to);
  std::optional<eng::Vec3> way = crowd().way(here, there);
  waiting_ = !way;
  if (!way || distance <= 0) return eng::Vec3(0);
  // Faces the way itself, not the velocity, so pushes from neighbours do not swing it about.
  object().setWorldRotation(glm::angleAxis(std::atan2(way->x, way->z), eng::Vec3(0, 1, 0)));
  float dt = rt().time().fixedDeltaTime();
  // The speed that would land exactly on stopDistance in one step: 0.02 m short with a 0.02 s step
  // gives 1 m/s. Closer than that it clamps to 0, and only the push from others moves it.
  float closing = std::clamp((distance - stopDistance) / dt, 0.0f, chaseSpeed);
  eng::Vec3 wanted = *way * closing + Crowd::apart(near, here, kPersonalSpace) * chaseSpeed;
  float speed = glm::length(wanted);
  return speed > chaseSpeed ? wanted * (chaseSpeed / speed) : wanted;
}

void EnemyAI::walk(const eng::MoveInput& move, const Player* player,
                   std::span<const SpatialGrid::Body> near) {
  eng::MoverSettings settings;
  settings.mask = layer::bits(layer::World, layer::Player, layer::Enemy);
  eng::Vec3 here = object().worldPosition(), motion = move.desiredVelocity * move.dt;
  float reach = radius + glm::length(motion) + kClearMargin;
  std::optional<float> floor = crowd().floorUnder(here, reach);
  std::optional<SpatialGrid::Body> playerCapsule;
  if (floor && player) {
    eng::Vec3 to = player->object().worldPosition() - here;
    if (std::hypot(to.x, to.z) <= reach + kPlayerClearance) {
      playerCapsule = capsuleOf(*player);
      // Giving up the floor sends the step to the scene's collision world, which handles whatever
      // the player's collider is.
      if (!playerCapsule) floor.reset();
    }
  }
  if (!floor) return body_.step(object(), move, collisionWorld(*this), settings);
  CrowdWorld world(*floor, near, here, reach, playerCapsule);
  // If glide() declines, the full step below still runs.
  if (world.alone() && body_.glide(object(), motion, move.dt)) return;
  body_.step(object(), move, world, settings);
}

bool EnemyAI::inStrikingRange(float distance) const {
  return distance <= std::min(attackRange, reach);
}

// nextAttack_ starts at 0, so the first strike is not held back by the interval. With the
// defaults, a strike at 10 s allows the next at 11.2, a blocked one at 10.25. Between tries
// strikeBlocked_ keeps its value for the clip.
void EnemyAI::strike(Player& player, float distance) {
  double now = rt().time().gameClock();
  if (!inStrikingRange(distance) || now < nextAttack_) return;
  strikeBlocked_ = !clearLine(eye(), eyeOf(player));
  if (strikeBlocked_) {
    nextAttack_ = now + kBlockedRetry;
    return;
  }
  nextAttack_ = now + attackInterval;
  if (!attackSound.empty()) rt().audio().playAt(attackSound, object().worldPosition());
  player.damageFrom(attackDamage, object().worldPosition());
}

void EnemyAI::animate(const char* clip) {
  if (eng::Animator* found = animator()) found->crossFade(clip);
}

eng::Animator* EnemyAI::animator() {
  if (!animator_) animator_ = object().get<eng::Animator>();
  return animator_;
}

Crowd& EnemyAI::crowd() {
  if (!crowd_) crowd_ = &object().scene().shared<Crowd>();
  return *crowd_;
}

// Keeps the collider but asks it for its body each time; without a collider the mover gets a
// default id.
eng::BodyId EnemyAI::ownBody() {
  if (!collider_) collider_ = object().get<eng::Collider>();
  return collider_ ? collider_->body() : eng::BodyId{};
}

void EnemyAI::describe(eng::Describe<EnemyAI>& d) {
  d.field("chaseSpeed", &EnemyAI::chaseSpeed, eng::Limits{0, kFastestChase})
      .field("sightRange", &EnemyAI::sightRange)
      .field("fieldOfView", &EnemyAI::fieldOfView)
      .field("attackRange", &EnemyAI::attackRange)
      .field("reach", &EnemyAI::reach)
      .field("stopDistance", &EnemyAI::stopDistance)
      .field("attackInterval", &EnemyAI::attackInterval)
      .field("attackDamage", &EnemyAI::attackDamage)
      .field("attackSound", &EnemyAI::attackSound)
      .field("radius", &EnemyAI::radius)
      .field("height", &EnemyAI::height)
      .field("gravity", &EnemyAI::gravity)
      .field("alerted", &EnemyAI::alerted);
}

}  // namespace kit
