/*
 * Binds the kit's component classes to text names in the registry it is given, and keeps no state
 * of its own, so each further registry needs its own call. A new kit component needs a line here
 * too.
 */
#include "kit/kit.h"

#include "engine/scene/reflect.h"
#include "kit/body_removal.h"
#include "kit/dead_body.h"
#include "kit/enemy_ai.h"
#include "kit/enemy_damage.h"
#include "kit/movement_body.h"
#include "kit/player.h"
#include "kit/sights.h"
#include "kit/touch_zones.h"
#include "kit/weapon.h"
#include "kit/weapon_manager.h"
#include "kit/world_recentring.h"

namespace kit {

void registerKitTypes(eng::TypeRegistry& r) {
  r.add<Player>("Player");
  r.add<MovementBody>("MovementBody");
  r.add<Sights>("Sights");
  r.add<WorldRecentring>("WorldRecentring");
  r.add<Weapon>("Weapon");
  r.add<WeaponManager>("WeaponManager");
  r.add<EnemyDamage>("EnemyDamage");
  r.add<EnemyAI>("EnemyAI");
  r.add<DeadBody>("DeadBody");
  r.add<BodyRemoval>("BodyRemoval");
  r.add<TouchZones>("TouchZones");
}

}  // namespace kit
