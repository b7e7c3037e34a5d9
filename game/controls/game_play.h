// The map's weapon switcher: which of the weapon slots the player may carry here (one a row of
// the weapon table, game/weapons/weapon_table.h; the scene lists their objects), and which of
// those is shown. Slot k is offered while the progress key "Gun" followed by k reads 1; the map
// itself opens the slots the store does not sell (0 and 1, the two weapons every player has),
// the store the others. Switching only shows and hides the weapon objects; the kit's current
// index is left as it is.
//
// Scene keys: "weapon" (the offered weapons, in the order they became available; normally
// empty in the scene), "weapon_" (slot k's weapon object, one a slot), "i", "timerss".
// Operations: Gun_switch (also on the J key), GunAddFunc.
//
// Contracts:
// - At scene start slot 0's weapon is shown and every other slot's hidden.
// - The list only grows: each frame it takes in every open slot it lacks, so a weapon bought
//   while the map runs joins at the end.
// - Gun_switch moves from the first shown listed weapon to the next, wrapping from the last to
//   the first; with one weapon or none shown it does nothing.
// - A slot the scene left empty is never offered; switching towards a listed weapon that has
//   since been removed does nothing, with a log line.
// - Every other way of changing weapons goes through the kit's weapon manager on the same
//   object, so each frame the listed weapons are its offer, by slot: number key k + 1 picks
//   slot k, and the next and previous controls step through the listed slots in slot order
//   (the store's order). A weapon whose slot is not open is never shown by any control.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class game_play : public eng::Component {
 public:
  std::vector<eng::ObjectRef> weapon;
  std::vector<eng::ObjectRef> weapon_;
  int i = 0;
  float timerss = 0;

  void onFirstFrame() override;
  void onFrame() override;

  void GunAddFunc();
  void Gun_switch();

  static void describe(eng::Describe<game_play>& d);

 private:
  void offerToKit();
};
