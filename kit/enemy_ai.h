// An enemy's behaviour: it notices the player by sight or when it is hurt, then chases the
// player in a straight line on the capsule mover (sliding along walls), turning aside for a
// while when something holds it up, and strikes while the player is within its attack range
// and its reach, with nothing solid between them, once per attack interval.
//
// Scene keys: "chaseSpeed" (m/s), "sightRange" (metres), "fieldOfView" (degrees, centred on
// its forward), "attackRange" (metres), "reach" (metres), "stopDistance" (how close it closes
// in), "attackInterval" (seconds of game time), "attackDamage" (per strike), "attackSound" (clip
// name), "radius", "height", "gravity", "detourTime" (the longest it turns aside once held up,
// seconds).
// Read by others: "alerted" (it has noticed the player; it does not forget).
//
// Contracts:
// - Sight needs the player within sightRange and fieldOfView, with no world collider between
//   their eyes.
// - A dead player is neither chased nor struck.
// - Every blow it takes widens attackRange threefold (the game's damage hook), but a strike
//   still needs the player within reach: a zombie's hands are no longer after two shots, so
//   it never bites from across the street.
// - A strike needs a clear line from its eyes to the player's: no bite through a wall, but over
//   a crate that stops neither arm nor sight. The line is cast only when a strike is due; a
//   blocked one tries again kBlockedRetry later, so a crowd pressed against a wall costs a ray
//   per zombie a few times a second, not every step.
// - Held up: chasing at full speed yet more than kCrowdReach from the player, it covered less
//   than a quarter of its way over the last kProgressWindow seconds (a wall, a crate, others in
//   front). It then runs kDetourDegrees off the straight line, to the other side than the time
//   before, until it is a metre nearer the player than when it turned or detourTime has passed;
//   near the player it never turns aside, so a crowd closes in.
// - With an Animator on its object it plays "walk" while it closes in, "attack" while in range
//   with its last strike unblocked, and "idle" otherwise.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "kit/capsule_body.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace kit {

class Player;

class EnemyAI : public eng::Component {
 public:
  float chaseSpeed = 2.5f;
  float sightRange = 30;
  float fieldOfView = 140;
  float attackRange = 2;
  float reach = 2;
  float stopDistance = 1.2f;
  float attackInterval = 1.2f;
  float attackDamage = 10;
  std::string attackSound;
  float radius = 0.35f;
  float height = 1.8f;
  float gravity = 18;
  float detourTime = 3;
  bool alerted = false;

  static constexpr float kEyeHeight = 1.6f;
  static constexpr float kProgressWindow = 0.5f;
  static constexpr float kCrowdReach = 3;
  static constexpr float kDetourDegrees = 70;
  static constexpr float kBlockedRetry = 0.25f;

  bool sees(const Player& player) const;

  void onFirstFrame() override;
  void onPhysicsStep() override;
  static void describe(eng::Describe<EnemyAI>& d);

 private:
  bool hurt();
  // The way to the player on the ground, and whether to move along it.
  eng::Vec3 chase(const Player& player, float& distance);
  bool inStrikingRange(float distance) const;
  // Whether no world collider crosses the straight line from `from` to `to`.
  bool clearLine(eng::Vec3 from, eng::Vec3 to) const;
  eng::Vec3 eye() const;
  void strike(Player& player, float distance);
  // Watches the way made while chasing at full speed, and starts a detour when it stalls.
  void watchProgress(bool fullSpeed, float distance);
  void animate(const char* clip);
  // The first of its kind on this object. A component stays on its object for good, so one
  // found is kept; a crowd asks every step.
  eng::Animator* animator();
  eng::BodyId ownBody();

  CapsuleBody body_;
  eng::Animator* animator_ = nullptr;
  eng::Collider* collider_ = nullptr;
  float lastHitPoints_ = 0;
  double nextAttack_ = 0;
  bool strikeBlocked_ = false;  // the last strike due met a wall
  double windowEnds_ = 0;
  eng::Vec3 windowFrom_{0};
  double detourEnds_ = 0;
  float detourFrom_ = 0;  // the distance to the player when it turned aside
  float detourSide_ = 1;
};

}  // namespace kit
