/*
 * Holds the weapon rows and derives from a row's position its progress key and the list of slots
 * the store sells.
 */
#include "game/weapons/weapon_table.h"

namespace game {

const std::vector<WeaponRow>& weaponTable() {
  // Built on the first call, so storeSlots(), which reads the rows while building its own list,
  // finds them ready whichever is asked first.
  static const std::vector<WeaponRow> rows = {
      {"Pistol", "PISTOL", "weapon_pistol", std::nullopt, std::nullopt},
      {"Revolver", "REVOLVER", "weapon_revolver", std::nullopt, std::nullopt},
      {"Shotgun", "SHOTGUN", "weapon_shotgun", ZoomRange{50, 65},
       StoreOffer{"shotgun", 4000, "store_shotgun", "buyyshotgun"}},
      {"AK47", "AK-47 RIFLE", "weapon_ak47", ZoomRange{50, 55},
       StoreOffer{"ak47", 3000, "store_ak47", "buyak477"}},
      {"M4", "M4 RIFLE", "weapon_m4", ZoomRange{50, 55},
       StoreOffer{"m4", 2000, "store_m4", "buym44"}},
      {"Sniper", "SNIPER RIFLE", "weapon_sniper", ZoomRange{15, 30},
       StoreOffer{"sniper", 1000, "store_sniper", "buysniperr"}},
  };
  return rows;
}

std::string slotKey(size_t slot) {
  return "Gun" + std::to_string(slot);
}

const std::vector<size_t>& storeSlots() {
  static const std::vector<size_t> slots = [] {
    std::vector<size_t> sold;
    // Collects 2, 3, 4 and 5 from the present rows, so the first page is slot 2, the shotgun.
    for (size_t k = 0; k < weaponTable().size(); ++k)
      if (weaponTable()[k].store) sold.push_back(k);
    return sold;
  }();
  return slots;
}

}  // namespace game
