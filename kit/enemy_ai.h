// An enemy's behaviour: it notices the player by sight or when it is hurt, then chases the
// player on the capsule mover, round walls by the way its scene's crowd finds (kit/navigation),
// keeping clear of the others, and strikes while the player is within its attack range and its
// reach, with nothing solid between them, once per attack interval.
//
// Scene keys: "chaseSpeed" (m/s, up to kFastestChase), "sightRange" (metres), "fieldOfView"
// (degrees, centred on its forward), "attackRange" (metres), "reach" (metres), "stopDistance" (how
// close it closes in), "attackInterval" (seconds of game time), "attackDamage" (per strike),
// "attackSound" (clip name), "radius", "height", "gravity". Read by others: "alerted" (it has
// noticed the player; it does not forget).
//
// Contracts:
// - Sight needs the player within sightRange and fieldOfView, with no world collider between
//   their eyes.
// - A dead player is neither chased nor struck.
// - It walks the crowd's way at chaseSpeed, slowing to stop at stopDistance from the player. It
//   turns from others standing within kPersonalSpace, however many there are: it looks only at
//   those beside it. Where no way leads to the player (a roof, a fenced yard) it waits where it
//   is rather than press into a wall, and may still strike what comes within its reach.
// - Every blow it takes widens attackRange threefold (the game's damage hook), but a strike
//   still needs the player within reach: a zombie's hands are no longer after two shots, so
//   it never bites from across the street.
// - A strike needs a clear line from its eyes to the player's: no bite through a wall, but over
//   a crate that stops neither arm nor sight. The line is cast only when a strike is due; a
//   blocked one tries again kBlockedRetry later, so a crowd pressed against a wall costs a ray
//   per zombie a few times a second, not every step.
// - On the crowd's bare floor its step asks the crowd's world (the floor, the members round it
//   and, with the player within kPlayerClearance past its reach, the player's capsule where the
//   collision world holds it; crowd_world.h) and not the scene's; with nobody within its reach
//   it asks nothing at all. Members are taken to be alike (none wider than Crowd::kWidestMember
//   nor faster than it), and the only bodies on the enemy layer. Anywhere else, and near a
//   player whose collider is not an upright capsule, the capsule mover sweeps the scene's
//   collision world.
// - With an Animator on its object it plays "walk" while it closes in, "attack" while in range
//   with its last strike unblocked, and "idle" otherwise (waiting for a way included).
#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"
#include "kit/capsule_body.h"
#include "kit/navigation/crowd.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace kit {

class Player;

class EnemyAI : public eng::Component {
 public:
  // Twice a sprinter's best: anything faster is a slip in the scene data, and a step that long
  // would cross a map's walls between two looks at them.
  static constexpr float kFastestChase = 25;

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
  bool alerted = false;

  static constexpr float kEyeHeight = 1.6f;
  static constexpr float kBlockedRetry = 0.25f;
  static constexpr float kPersonalSpace = 1;
  // Room kept round its reach in a step on the crowd's world.
  static constexpr float kClearMargin = 0.1f;
  // The player's capsule and its stride in a step, with room to spare.
  static constexpr float kPlayerClearance = 1;

  bool sees(const Player& player) const;

  void onFirstFrame() override;
  void onPhysicsStep() override;
  static void describe(eng::Describe<EnemyAI>& d);

 private:
  bool hurt();
  // The velocity it wants toward the player, turned from the others near it, and the distance
  // to the player on the ground.
  eng::Vec3 chase(const Player& player, std::span<const SpatialGrid::Body> near, float& distance);
  // One step of its capsule, on the world it needs; `near` are the members near it, from the
  // crowd.
  void walk(const eng::MoveInput& move, const Player* player,
            std::span<const SpatialGrid::Body> near);
  bool inStrikingRange(float distance) const;
  // Whether no world collider crosses the straight line from `from` to `to`.
  bool clearLine(eng::Vec3 from, eng::Vec3 to) const;
  eng::Vec3 eye() const;
  void strike(Player& player, float distance);
  void animate(const char* clip);
  // The first of its kind on this object. A component stays on its object for good, so one
  // found is kept; a crowd asks every step.
  eng::Animator* animator();
  eng::BodyId ownBody();
  Crowd& crowd();

  CapsuleBody body_;
  eng::Animator* animator_ = nullptr;
  eng::Collider* collider_ = nullptr;
  Crowd* crowd_ = nullptr;
  float lastHitPoints_ = 0;
  double nextAttack_ = 0;
  bool strikeBlocked_ = false;  // the last strike due met a wall
  bool waiting_ = false;        // no way leads to the player
};

}  // namespace kit
