// The map scenes' weapons, made from the weapon table (weapon_table.h) for the scene files:
//
//   "weapons_on_camera"   the camera's children: each row's template, named and titled by it
//                         (scenes/templates/map_view.json)
//   "weapon_paths"        the path of each of them in slot order, for the player's weapon
//                         manager and switcher (scenes/templates/map_player.json)
#pragma once

namespace eng {
class MadeValues;
}

namespace game {

// Where map_view.json hangs the weapons: the camera of the player's view.
inline constexpr const char* kWeaponCamera = "View/MainCamera";

void addWeaponValues(eng::MadeValues& made);

}  // namespace game
