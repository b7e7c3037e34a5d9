#include "kit/weapon_manager.h"

#include "engine/runtime.h"
#include "kit/player.h"
#include "kit/player_input_source.h"
#include "kit/weapon.h"

namespace kit {

void WeaponManager::select(int index) {
  if (index < 0 || index >= static_cast<int>(weapons.size()) || !weapons[index]) return;
  for (size_t i = 0; i < weapons.size(); ++i)
    if (weapons[i]) weapons[i]->setActive(static_cast<int>(i) == index);
  currentWeapon = index;
}

Weapon* WeaponManager::current() const {
  if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weapons.size())) return nullptr;
  const eng::ObjectRef& entry = weapons[currentWeapon];
  return entry ? entry->get<Weapon>() : nullptr;
}

void WeaponManager::onFrame() {
  const Player* player = findPlayer(object().scene());
  if (!player) return;
  const PlayerInput& input = inputOf(player->object());
  int index = requested(input);
  nextWasHeld_ = input.selectNextPress;
  prevWasHeld_ = input.selectPrevPress;
  if (rt().time().timeScale() > 0 && index != currentWeapon) select(index);
}

int WeaponManager::requested(const PlayerInput& input) const {
  const bool picks[] = {input.selectWeap1Press, input.selectWeap2Press, input.selectWeap3Press,
                        input.selectWeap4Press, input.selectWeap5Press};
  for (int i = 0; i < 5; ++i)
    if (picks[i]) return i;
  int count = static_cast<int>(weapons.size());
  if (count == 0) return currentWeapon;
  bool next =
      (input.selectNextPress && !nextWasHeld_) || input.xboxDpadRightPress || input.mouseWheel > 0;
  bool prev =
      (input.selectPrevPress && !prevWasHeld_) || input.xboxDpadLeftPress || input.mouseWheel < 0;
  if (next != prev) return ((currentWeapon + (next ? 1 : -1)) % count + count) % count;
  return currentWeapon;
}

void WeaponManager::describe(eng::Describe<WeaponManager>& d) {
  d.field("weapons", &WeaponManager::weapons).field("currentWeapon", &WeaponManager::currentWeapon);
}

}  // namespace kit
