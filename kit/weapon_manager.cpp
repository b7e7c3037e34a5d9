/*
 * Keeps currentWeapon in step with what is shown and turns the player's input into a selection.
 * Each frame followShown first adopts a weapon shown by other code, then requested works out the
 * wanted index from the input and the offer, and select shows it. Indices always refer to the
 * weapons list; entries of the offer are translated by indexOf. With no player in the scene the
 * frame is skipped altogether.
 */
#include "kit/weapon_manager.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/player.h"
#include "kit/player_input_source.h"
#include "kit/weapon.h"

namespace kit {

void WeaponManager::select(int index) {
  // Refused before anything is hidden, so a bad index leaves the shown weapon as it is.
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
  // Must precede requested, which steps from currentWeapon and returns it to mean no change.
  followShown();
  const PlayerInput& input = inputOf(player->object());
  int index = requested(input);
  // Recorded after requested has compared them with the last frame, and during a pause as well, so
  // a button pressed while paused and still held does not count as new when the game resumes.
  nextWasHeld_ = input.selectNextPress;
  prevWasHeld_ = input.selectPrevPress;
  if (rt().time().timeScale() > 0 && index != currentWeapon) select(index);
}

void WeaponManager::followShown() {
  bool inRange = currentWeapon >= 0 && currentWeapon < static_cast<int>(weapons.size());
  if (inRange && weapons[currentWeapon] && weapons[currentWeapon]->activeSelf()) return;
  auto shown = std::find_if(weapons.begin(), weapons.end(),
                            [](const eng::ObjectRef& w) { return w && w->activeSelf(); });
  // With no listed weapon shown, currentWeapon stays as it was.
  if (shown != weapons.end()) currentWeapon = static_cast<int>(shown - weapons.begin());
}

int WeaponManager::requested(const PlayerInput& input) const {
  // In the order of the number keys, so position 0 is key 1 and position 9 is key 0.
  const bool picks[] = {input.selectWeap1Press, input.selectWeap2Press, input.selectWeap3Press,
                        input.selectWeap4Press, input.selectWeap5Press, input.selectWeap6Press,
                        input.selectWeap7Press, input.selectWeap8Press, input.selectWeap9Press,
                        input.selectWeap0Press};
  // The lowest position wins when several are pressed. A key that picks nothing still ends the
  // search, so next and previous are not looked at in that frame.
  for (int number = 0; number < 10; ++number)
    if (picks[number]) return byNumber(number).value_or(currentWeapon);
  std::vector<int> steps = offered();
  int count = static_cast<int>(steps.size());
  if (count == 0) return currentWeapon;
  bool next =
      (input.selectNextPress && !nextWasHeld_) || input.xboxDpadRightPress || input.mouseWheel > 0;
  bool prev =
      (input.selectPrevPress && !prevWasHeld_) || input.xboxDpadLeftPress || input.mouseWheel < 0;
  // Equal means neither was asked for, or both were and they cancel out.
  if (next == prev) return currentWeapon;
  auto at = std::find(steps.begin(), steps.end(), currentWeapon);
  // From a weapon that is not on offer, next starts at the first offered one, previous at the
  // last.
  if (at == steps.end()) return next ? steps.front() : steps.back();
  int position = static_cast<int>(at - steps.begin());
  // Adding count keeps the remainder from going negative: with three on offer, previous from
  // position 0 gives (-1 + 3) % 3 = 2, the last one.
  return steps[((position + (next ? 1 : -1)) % count + count) % count];
}

std::vector<int> WeaponManager::offered() const {
  std::vector<int> out;
  // No offer and an empty offer differ: the first puts every listed weapon up for choice, the
  // second none.
  if (!offer_) {
    for (size_t i = 0; i < weapons.size(); ++i)
      if (weapons[i]) out.push_back(static_cast<int>(i));
    return out;
  }
  for (const eng::ObjectRef& weapon : *offer_) {
    int index = indexOf(weapon);
    // An offered weapon that is not listed is dropped here, so stepping passes over it, while
    // byNumber keeps its place and the later number keys do not shift.
    if (index >= 0) out.push_back(index);
  }
  return out;
}

std::optional<int> WeaponManager::byNumber(int number) const {
  if (!offer_) {
    if (number >= static_cast<int>(weapons.size()) || !weapons[number]) return std::nullopt;
    return number;
  }
  if (number >= static_cast<int>(offer_->size())) return std::nullopt;
  int index = indexOf((*offer_)[number]);
  if (index < 0) return std::nullopt;
  return index;
}

int WeaponManager::indexOf(const eng::ObjectRef& weapon) const {
  // Without this test an empty reference could match an empty slot in the list.
  if (!weapon) return -1;
  auto it = std::find(weapons.begin(), weapons.end(), weapon);
  return it == weapons.end() ? -1 : static_cast<int>(it - weapons.begin());
}

void WeaponManager::describe(eng::Describe<WeaponManager>& d) {
  d.field("weapons", &WeaponManager::weapons).field("currentWeapon", &WeaponManager::currentWeapon);
}

}  // namespace kit
