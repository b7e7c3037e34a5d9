/*
 * Caches the scene's weapons on first use, then checks on each call which one is running.
 */
#include "game/hud/held_weapon.h"

#include "engine/scene/scene.h"
#include "kit/weapon.h"

kit::Weapon* HeldWeapon::in(const eng::Scene& scene) {
  if (!lookedUp_) {
    for (kit::Weapon* weapon : scene.findComponents<kit::Weapon>(true))
      weapons_.emplace_back(weapon);
    // Set even when no weapon was found, so later calls, whatever scene they pass, keep the first
    // list.
    lookedUp_ = true;
  }
  for (const eng::Ref<kit::Weapon>& weapon : weapons_)
    if (weapon && weapon->running()) return weapon.get();
  return nullptr;
}

bool HeldWeapon::aimsAtEnemy(const eng::Scene& scene) {
  const kit::Weapon* weapon = in(scene);
  return weapon && weapon->aimsAtEnemy();
}
