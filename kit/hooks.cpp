/*
 * Fills the table of replaceable steps with the kit's own behaviour and hands out the one kept in
 * lasting state.
 */
#include "kit/hooks.h"

#include "engine/scene/lasting_state.h"
#include "engine/services.h"
#include "kit/enemy_damage.h"
#include "kit/weapon.h"

namespace kit {

Hooks kitDefaults() {
  Hooks h;
  // Does nothing, but keeps the entry callable.
  h.playerDied = [](Player&) {};
  h.damageEnemy = defaultEnemyDamage;
  h.enemyDied = [](EnemyDamage& enemy) { dieWith(enemy, nullptr); };
  h.weaponHit = defaultWeaponHit;
  return h;
}

namespace {
struct Installed {
  Hooks hooks = kitDefaults();
};
}  // namespace

Hooks& hooks(eng::Services& rt) {
  return rt.lasting().get<Installed>().hooks;
}

}  // namespace kit
