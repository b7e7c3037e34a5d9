// The game's versions of three kit operations, so that a kill earns the mission's points and
// is counted for the display.
//
//   damage      the kit's blow (kit::EnemyDamage::takeHit); when it takes the hit points to 0,
//               "points" += 10 and then the message "Die" to the enemy
//   die         the kit's death (kit::dieWith); when the body left behind will be removed,
//               KillEnemy += 1, the enemy's EnemyCount shows it, and the log says
//               "enemy kill count" followed by it
//   weaponHit   the kit's hit; when it took the struck enemy from alive to 0 hit points,
//               KillEnemey::KillEnmey += 1 (a blow to an enemy already dead counts nothing)
//
// KillEnemy is one per runtime, starts at 0 and is never reset.
#pragma once

#include "engine/scene/object.h"
#include "kit/hooks.h"

namespace eng {
class Services;
}

class KillHooks {
 public:
  static int& KillEnemy(eng::Services& rt);

  // Makes these the kit's operations in `rt` (kit::hooks).
  static void install(eng::Services& rt);

  static void damage(kit::EnemyDamage& enemy, const kit::Attack& attack);
  static void die(kit::EnemyDamage& enemy);
  static void weaponHit(const kit::Shot& shot, eng::SceneObject& struck);
};
