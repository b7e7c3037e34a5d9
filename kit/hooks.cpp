#include "kit/hooks.h"

#include "kit/enemy_damage.h"
#include "kit/weapon.h"

namespace kit {

Hooks kitDefaults() {
  Hooks h;
  h.playerDied = [](Player&) {};
  h.damageEnemy = defaultEnemyDamage;
  h.enemyDied = [](EnemyDamage& enemy) { dieWith(enemy, nullptr); };
  h.weaponHit = defaultWeaponHit;
  return h;
}

Hooks& hooks() {
  static Hooks current = kitDefaults();
  return current;
}

}  // namespace kit
