/*
 * Puts the game's own functions in place of three kit operations, so that kills pay points and are
 * counted. Each one still calls the kit's routine for the real work and adds its bookkeeping
 * around it. The two kill counts are raised at different points, one in the death and one in the
 * weapon hit, so they need not agree.
 */
#include "game/world/KillHooks.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/lasting_state.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/world/KillEnemey.h"
#include "kit/enemy_damage.h"
#include "kit/weapon.h"

namespace {
struct Bodies {
  int KillEnemy = 0;
};
}  // namespace

int& KillHooks::KillEnemy(eng::Services& rt) {
  return rt.lasting().get<Bodies>().KillEnemy;
}

// Has to run for each runtime, since the hooks belong to the one passed in.
void KillHooks::install(eng::Services& rt) {
  kit::Hooks& h = kit::hooks(rt);
  h.damageEnemy = damage;
  h.enemyDied = die;
  h.weaponHit = weaponHit;
}

void KillHooks::damage(kit::EnemyDamage& enemy, const kit::Attack& attack) {
  if (!enemy.takeHit(attack)) return;
  eng::ProgressStore& store = enemy.rt().store();
  store.setInt("points", store.getInt("points") + 10);
  enemy.object().send("Die");
}

void KillHooks::die(kit::EnemyDamage& enemy) {
  // Captures nothing and gets the enemy as its parameter, so it does not depend on this call's
  // variables whenever the kit runs it.
  kit::dieWith(enemy, [](kit::EnemyDamage& counted) {
    int count = ++KillEnemy(counted.rt());
    // Without its text the count still goes on, and so does the enemy's removal.
    if (counted.EnemyCount) counted.EnemyCount->text = eng::formatNumber(count);
    counted.rt().log().write("enemy kill count" + eng::formatNumber(count));
  });
}

void KillHooks::weaponHit(const kit::Shot& shot, eng::SceneObject& struck) {
  kit::EnemyDamage* enemy = kit::enemyOf(struck);
  // Read before the kit's hit, because afterwards a fresh kill looks the same as an enemy that was
  // already dead. True also implies that enemy is not null, which the test below relies on.
  bool wasAlive = enemy && enemy->alive();
  kit::defaultWeaponHit(shot, struck);
  if (wasAlive && !enemy->alive()) ++KillEnemey::KillEnmey(enemy->rt());
}
