// A weapon: shots by ray cast from the player's aim, magazines that reload by themselves, and
// the view kick each shot leaves pending.
//
// Scene keys: "damage" (per pellet), "fireRate" (seconds between shots), "pellets", "spread"
// (degrees off the aim, at most), "range" (metres), "zoomFOV" (field of view while zoomed,
// degrees), "kick" (degrees of upward view kick per shot), "kickRecovery" (degrees per second
// at which the view comes back down), "magazineSize", "ammo",
// "reloadTime" (seconds), "fireSound", "reloadSound" (clip names, may be empty), "title" (the
// name a player knows it by; empty: the object's name), "scope" (zooming looks through a
// telescopic sight).
// Operations: "Fire" (one shot now, as a pull of the trigger would, when the weapon is ready).
//
// Contracts:
// - Only a running weapon fires: the weapon whose object is shown is the one that fires.
// - It fires while the player holds fireHold, at most once per fireRate seconds of game
//   time, not while paused, reloading, empty, or when the player is dead.
// - An empty magazine reloads by itself after reloadTime (reloadPress starts one early).
// - Each pellet is a ray against the world and enemy layers; whatever it strikes goes to the
//   weapon-hit hook (kit/hooks.h). The kit's own hit damages the enemy the struck object (or
//   one of its parents) belongs to.
// - Every shot adds to pendingKick (x: yaw, y: pitch, degrees), and afterwards the weapon
//   adds the opposite back, kickRecovery degrees per second of game time, until the view is
//   where it was; whoever turns the view takes pendingKick with takeKick() and adds it to its
//   own.
// - aimsAtEnemy() tells whether a shot straight down the player's aim, without spread, would
//   strike an enemy (or a part of one) within range: what the crosshair is on. Asked again in
//   the same frame, with the same aim and range and the collision world unchanged (auto-fire
//   and aim assist both ask), it answers without casting the ray again.
// - enemyHits counts the pellets that struck an enemy (or a part of one), for a hit marker.
// - reloadShare runs from 0 when a reload starts to 1 when the magazine is full again; it is 0
//   while no reload is under way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {
class SceneObject;
}

namespace kit {

struct Shot;
class EnemyDamage;
class Player;

class Weapon : public eng::Component {
 public:
  float damage = 25;
  float fireRate = 0.25f;
  int pellets = 1;
  float spread = 1;
  float range = 150;
  float zoomFOV = 50;
  float kick = 1.5f;
  float kickRecovery = 10;
  eng::Vec2 pendingKick{0, 0};
  int magazineSize = 12;
  int ammo = 12;
  float reloadTime = 1.5f;
  std::string fireSound;
  std::string reloadSound;
  std::string title;
  bool scope = false;

  bool reloading() const { return reloading_; }
  float reloadShare() const;
  // The title, or the object's name when the scene gives none.
  std::string shownTitle() const;
  long enemyHits() const { return enemyHits_; }
  // The kick since the last call.
  eng::Vec2 takeKick();
  bool aimsAtEnemy() const;

  void Fire();
  void onFrame() override;
  static void describe(eng::Describe<Weapon>& d);

 private:
  bool ready(const Player* player) const;
  void startReload();
  void firePellet(const Player& player, eng::Vec3 from, eng::Vec3 aim);
  // What a ray from `from` along `direction` strikes within range, and where; null for nothing.
  eng::SceneObject* struckBy(const Player& player, eng::Vec3 from, eng::Vec3 direction,
                             eng::Vec3* point) const;
  eng::Vec3 scatter(eng::Vec3 aim);
  void recoverKick(float dt);

  // The last answer of aimsAtEnemy, with what it was asked on.
  struct AimAnswer {
    long frame;
    eng::Vec3 from, direction;
    float range;
    uint64_t worldChanges;
    bool atEnemy;
    bool answers(const AimAnswer& asked) const {
      return frame == asked.frame && from == asked.from && direction == asked.direction &&
             range == asked.range && worldChanges == asked.worldChanges;
    }
  };
  mutable std::optional<AimAnswer> lastAim_;

  bool reloading_ = false;
  double reloadDone_ = 0;
  double nextShot_ = 0;
  eng::Vec2 unrecovered_{0, 0};
  long enemyHits_ = 0;
};

// The enemy an object belongs to: the damage record on it or on one of its parents.
EnemyDamage* enemyOf(eng::SceneObject& object);

// The kit's hit: damage the struck enemy, if it is one, through the damage hook.
void defaultWeaponHit(const Shot& shot, eng::SceneObject& struck);

}  // namespace kit
