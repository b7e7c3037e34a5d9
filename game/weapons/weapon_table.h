// Every weapon the player can carry, one row each, in slot order: row k is slot k, offered in
// the maps while the progress key slotKey(k) ("Gun" followed by k) reads 1. Everything that
// means "every weapon" reads this table: the weapons on the player's camera and the player's
// two lists of them (weapon_made.h), the store's pages, fields and operations (storescreen),
// the zoom slider's range (SliderZoom) and the tests. A weapon's numbers and model are its
// template's; the HUD shows the title the table gives it.
//
// Adding a weapon: a row here (at the end: the slot keys of the rows before it are what stored
// progress holds), its template under scenes/templates/ (with a SliderZoom beside its Weapon
// when the row gives a zoom range, and only then), and, when the store sells it, a store picture
// by name (game/art/pictures.h). The number keys pick the first ten slots (1 to 9, then 0); a
// slot past them is reached by next and previous only.
//
// Contracts:
// - Rows are never reordered or renamed once shipped: a slot's key and a store row's ownership
//   key are what players' progress files hold.
// - The store sells the rows that have a store offer, in table order (its browsing order).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/controls/zoom_range.h"

namespace game {

struct StoreOffer {
  const char* ownershipKey;  // 1 once bought; also the storescreen's field for its page
  int price;                 // points
  const char* picture;       // the page's picture, by recipe name
  const char* buyButton;     // the storescreen's field for the page's buy button
};

struct WeaponRow {
  const char* name;          // the weapon's object on the camera, and its store page
  const char* title;         // on the HUD and the store page
  const char* templateName;  // scenes/templates/NAME.json: placement, numbers, model
  // The zoom slider's range while this weapon is current; none leaves the slider alone.
  std::optional<ZoomRange> zoom;
  std::optional<StoreOffer> store;  // none: every player has it
};

const std::vector<WeaponRow>& weaponTable();

std::string slotKey(size_t slot);

// The slots the store sells, in its browsing order.
const std::vector<size_t>& storeSlots();

}  // namespace game
