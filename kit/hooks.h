// The kit operations a game may replace with its own versions: the player's death, the damage
// and death of an enemy, and what a weapon's shot does to what it struck.
//
// Contracts:
// - hooks(rt) belongs to one runtime (it lasts as long as the runtime, across scene loads) and
//   starts as kitDefaults(); a game assigns its versions once, right after it makes the
//   runtime. A game version usually runs the kit's steps (the functions declared next to each
//   default) and adds its own around them.
// - The kit calls every operation through hooks(rt), never its default directly.
#pragma once

#include <functional>

#include "engine/core/math.h"

namespace eng {
class SceneObject;
class Services;
}  // namespace eng

namespace kit {

class Player;
class EnemyDamage;
class Weapon;

// One blow to an enemy.
struct Attack {
  float amount = 0;
  eng::Vec3 direction{0, 0, 1};  // unit, from the attacker towards the enemy
  eng::Vec3 from{0, 0, 0};       // the attacker's position
};

// One pellet of a weapon's shot that struck something.
struct Shot {
  Weapon* weapon = nullptr;
  float damage = 0;
  eng::Vec3 from{0, 0, 0};
  eng::Vec3 direction{0, 0, 1};  // unit
  eng::Vec3 point{0, 0, 0};      // where it struck
};

struct Hooks {
  // Runs once, when damage leaves the player's hit points below 1.
  std::function<void(Player&)> playerDied;
  // Every blow to an enemy, by weapons and by the enemy's ApplyDamage operation.
  std::function<void(EnemyDamage&, const Attack&)> damageEnemy;
  // The enemy's "Die" message.
  std::function<void(EnemyDamage&)> enemyDied;
  // A pellet that struck `struck` (the object carrying the collider it hit).
  std::function<void(const Shot&, eng::SceneObject& struck)> weaponHit;
};

Hooks& hooks(eng::Services& rt);
Hooks kitDefaults();

}  // namespace kit
