// The weapon manager: the player's weapon objects in order, and which of them is current.
//
// Scene keys: "weapons" (objects carrying a Weapon, in order), "currentWeapon" (index).
//
// Contracts:
// - Selecting shows the chosen weapon's object and hides every other listed one; the shown
//   weapon is the one that fires. Nothing is shown or hidden until a selection is made, so a
//   scene (or a game's own switcher) decides what is shown at the start.
// - Read each frame while the game runs (not while paused): selectWeap1Press .. 5Press pick
//   entries 0 .. 4; selectNextPress, xboxDpadRightPress and a positive mouseWheel pick the next
//   entry, selectPrevPress, xboxDpadLeftPress and a negative mouseWheel the previous one,
//   wrapping around. selectNextPress and selectPrevPress stay true while their button is held;
//   only the frame they turn true counts.
// - An entry that is not there (past the end, or a removed object) is not selected.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kit {

class Weapon;
struct PlayerInput;

class WeaponManager : public eng::Component {
 public:
  std::vector<eng::ObjectRef> weapons;
  int currentWeapon = 0;

  void select(int index);
  // The Weapon of the current entry; null when there is none.
  Weapon* current() const;

  void onFrame() override;
  static void describe(eng::Describe<WeaponManager>& d);

 private:
  int requested(const PlayerInput& input) const;

  bool nextWasHeld_ = false;
  bool prevWasHeld_ = false;
};

}  // namespace kit
