/*
 * Turns the weapon table into scene entries and their paths; both loops keep the table's order, so
 * entry k and path k belong to slot k.
 */
#include "game/weapons/weapon_made.h"

#include "engine/scene/made_values.h"
#include "game/weapons/weapon_table.h"

namespace game {

void addWeaponValues(eng::MadeValues& made) {
  made.add("weapons_on_camera", [](const eng::MadeValues::TemplateOf&) {
    eng::Json entries = eng::Json::array();
    // The outermost braces of the components value make it a list holding one object.
    for (const WeaponRow& row : weaponTable())
      entries.push_back({{"name", row.name},
                         {"template", row.templateName},
                         {"components", {{{"type", "Weapon"}, {"title", row.title}}}}});
    return entries;
  });
  made.add("weapon_paths", [](const eng::MadeValues::TemplateOf&) {
    eng::Json paths = eng::Json::array();
    for (const WeaponRow& row : weaponTable())
      paths.push_back(std::string(kWeaponCamera) + "/" + row.name);
    return paths;
  });
}

}  // namespace game
