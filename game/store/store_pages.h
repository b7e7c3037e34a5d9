// The store's pages, made from the weapon table (game/weapons/weapon_table.h) for the menu's
// scene file, one per weapon the store sells, in its browsing order:
//
//   "store_pages"        the pages, each the page of scenes/templates/store_page.json with the
//                        weapon's name, keys, picture, title and price, its buttons calling the
//                        store's operations for that page; the first has no back button, the
//                        last no next button
//   "store_references"   the storescreen's fields: each page, and each page's buy button
//
// The page template's buttons name the family of the store's operation they call ("next",
// "buy", "mainback"...); the page's number (from 1) or the weapon's ownership key completes it
// as the store names its operations (storescreen.h).
#pragma once

namespace eng {
class MadeValues;
}

namespace game {

// Where the menu hangs the pages: its store panel.
inline constexpr const char* kStorePanel = "Canvas/Store";

void addStoreValues(eng::MadeValues& made);

}  // namespace game
