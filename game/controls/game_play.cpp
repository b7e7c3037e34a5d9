/*
 * Gathers the unlocked weapon objects into a list each frame and hands them, arranged by slot, to
 * the weapon manager on the same object. The unlock flags live in the progress store, where the
 * first frame writes those of the weapons not sold. The list is refreshed before the offer and
 * before the J key is read, so a newly unlocked weapon counts in both at once.
 */
#include "game/controls/game_play.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/input/input.h"
#include "engine/scene/field_codecs.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/weapons/weapon_table.h"
#include "kit/weapon_manager.h"

void game_play::onFirstFrame() {
  timerss = 0;
  // The weapons the store does not sell are every player's: slots 0 and 1.
  const auto& table = game::weaponTable();
  for (size_t k = 0; k < table.size(); ++k)
    if (!table[k].store) rt().store().setInt(game::slotKey(k), 1);
  for (size_t k = 0; k < weapon_.size(); ++k)
    if (weapon_[k]) weapon_[k]->setActive(k == 0);
}

void game_play::onFrame() {
  timerss += rt().time().deltaTime();
  GunAddFunc();
  offerToKit();
  if (rt().input().keyDown("J")) Gun_switch();
}

void game_play::offerToKit() {
  auto* manager = object().get<kit::WeaponManager>();
  if (!manager) return;
  // Slots not listed stay empty so that position still means slot: with 0 and 2 listed, the offer
  // is weapon 0, nothing, weapon 2.
  std::vector<eng::ObjectRef> bySlot(weapon_.size());
  for (size_t k = 0; k < weapon_.size(); ++k)
    if (weapon_[k] && std::find(weapon.begin(), weapon.end(), weapon_[k]) != weapon.end())
      bySlot[k] = weapon_[k];
  manager->offer(std::move(bySlot));
}

void game_play::GunAddFunc() {
  for (size_t k = 0; k < weapon_.size(); ++k) {
    const eng::ObjectRef& slot = weapon_[k];
    if (!slot || rt().store().getInt(game::slotKey(k)) != 1) continue;
    if (std::find(weapon.begin(), weapon.end(), slot) == weapon.end()) weapon.push_back(slot);
  }
}

void game_play::Gun_switch() {
  if (weapon.size() <= 1) return;
  auto shown = std::find_if(weapon.begin(), weapon.end(),
                            [](const eng::ObjectRef& w) { return w && w->activeSelf(); });
  if (shown == weapon.end()) return;
  size_t j = static_cast<size_t>(shown - weapon.begin());
  const eng::ObjectRef& next = weapon[(j + 1) % weapon.size()];
  // Checked before anything is hidden, so a removed weapon leaves the current one on show.
  if (!present(next, "weapon")) return;
  next->setActive(true);
  weapon[j]->setActive(false);
}

void game_play::describe(eng::Describe<game_play>& d) {
  d.field("weapon", &game_play::weapon)
      .field("weapon_", &game_play::weapon_)
      .field("i", &game_play::i)
      .field("timerss", &game_play::timerss)
      .op("GunAddFunc", &game_play::GunAddFunc)
      .op("Gun_switch", &game_play::Gun_switch);
}
