// The weapon menu's button: each press opens or closes the menu, which is two zones (at
// positions 14 and 15) of the touch-zones controller on `WeaponsPanel`; choosing a weapon
// closes the panel.
//
// Scene keys: "WeaponsPanel" (object with the touch-zones controller), "Length" (a UI text,
// unused), "status".
// Operations: WeaponSelectButton, WeaponMenu (int: 1 hides), SelectWeapon (int, the weapon).
//
// Contracts:
// - A panel with fewer than sixteen zones is logged and left alone, not indexed past its end.
#pragma once

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"

class WeaponSelector : public eng::Component {
 public:
  static constexpr size_t kMenuZones[] = {14, 15};

  eng::ObjectRef WeaponsPanel;
  eng::Ref<eng::UiText> Length;
  bool status = false;

  void WeaponSelectButton();
  void WeaponMenu(int hide);
  void SelectWeapon(int number);

  static void describe(eng::Describe<WeaponSelector>& d);
};
