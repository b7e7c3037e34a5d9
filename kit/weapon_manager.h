// The weapon manager: the player's weapon objects in order, and which of them is current.
//
// Scene keys: "weapons" (objects carrying a Weapon, in order), "currentWeapon" (index).
//
// Contracts:
// - Selecting shows the chosen weapon's object and hides every other listed one; the shown
//   weapon is the one that fires. Nothing is shown or hidden until a selection is made, so a
//   scene (or a game's own switcher) decides what is shown at the start.
// - The offer: the weapons the player may pick, which a game sets from what the player owns
//   (offer()). Entry k of the offer is what number key k + 1 picks (key 0 the tenth); an
//   empty entry picks nothing. Next and previous step through the offered weapons in the
//   offer's order, wrapping. Until a game makes an offer every listed weapon is offered, in
//   list order. A listed weapon that is not offered is never selected.
// - Read each frame while the game runs (not while paused): selectWeap1Press .. 9Press and
//   selectWeap0Press pick by number; selectNextPress, xboxDpadRightPress and a positive
//   mouseWheel pick the next weapon, selectPrevPress, xboxDpadLeftPress and a negative
//   mouseWheel the previous one. selectNextPress and selectPrevPress stay true while their
//   button is held; only the frame they turn true counts.
// - A game that shows a listed weapon by itself (its own switcher) makes it current: while the
//   current entry is hidden, the first shown listed weapon becomes current.
// - An entry that is not there (past the end, or a removed object) is not selected.
#pragma once

#include <optional>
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
  // What the player may pick, by number key (see the contracts); empty entries pick nothing.
  void offer(std::vector<eng::ObjectRef> byNumber) { offer_ = std::move(byNumber); }
  // The offered weapons that are listed here, as indices into `weapons`, in the offer's order:
  // what next and previous step through.
  std::vector<int> offered() const;

  void onFrame() override;
  static void describe(eng::Describe<WeaponManager>& d);

 private:
  int requested(const PlayerInput& input) const;
  // The index in `weapons` of number entry `number` of the offer, if it is offered and listed.
  std::optional<int> byNumber(int number) const;
  int indexOf(const eng::ObjectRef& weapon) const;
  void followShown();

  std::optional<std::vector<eng::ObjectRef>> offer_;
  bool nextWasHeld_ = false;
  bool prevWasHeld_ = false;
};

}  // namespace kit
