/*
 * Shows or hides the two menu zones by setting flags on the panel's touch-zones controller, with
 * status remembering between presses whether the menu is open.
 */
#include "game/controls/WeaponSelector.h"

#include "engine/scene/field_codecs.h"
#include "engine/services.h"
#include "kit/touch_zones.h"

void WeaponSelector::WeaponSelectButton() {
  // The old status decides: false passes 0, which shows the zones, and status then becomes true,
  // so the next press passes 1 and hides them.
  WeaponMenu(status ? 1 : 0);
  status = !status;
}

void WeaponSelector::WeaponMenu(int hide) {
  if (!present(WeaponsPanel, "WeaponsPanel")) return;
  auto* controller = WeaponsPanel->get<kit::TouchZones>();
  // kMenuZones[1] is the larger index, 15, so this one comparison covers both zones.
  if (!controller || controller->zones.size() <= kMenuZones[1]) {
    reportError("WeaponSelector.WeaponsPanel has no touch zones 14 and 15");
    return;
  }
  for (size_t index : kMenuZones) {
    // The two flags are set as opposites, so a zone that is not drawn is not read as a button
    // either.
    controller->zones[index].hideDrawing = hide != 0;
    controller->zones[index].readAsButton = hide == 0;
  }
}

void WeaponSelector::SelectWeapon(int) {
  if (present(WeaponsPanel, "WeaponsPanel")) WeaponsPanel->setActive(false);
}

void WeaponSelector::describe(eng::Describe<WeaponSelector>& d) {
  d.field("WeaponsPanel", &WeaponSelector::WeaponsPanel)
      .field("Length", &WeaponSelector::Length)
      .field("status", &WeaponSelector::status)
      .op("WeaponSelectButton", &WeaponSelector::WeaponSelectButton)
      .op("WeaponMenu", &WeaponSelector::WeaponMenu)
      .op("SelectWeapon", &WeaponSelector::SelectWeapon);
}
