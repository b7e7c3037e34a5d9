// The game's place in the engine:
//   registerGameTypes(types)  every component type of the game and of the kit below it, by
//                             the name the scene files use, into one runtime's registry (which
//                             holds the engine's own already), and the values its scene
//                             files take from the game's tables ({"made": NAME}: the weapons
//                             and the store's pages, game/weapons/weapon_made.h,
//                             game/store/store_pages.h)
//   installGameHooks(rt)      the game's own versions of the kit's replaceable operations
//                             (kit/hooks.h) in one runtime
// Every runtime that plays the game's scenes gets both once, right after it is made.
#pragma once

namespace eng {
class Services;
class TypeRegistry;
}  // namespace eng

namespace game {

void registerGameTypes(eng::TypeRegistry& types);
void installGameHooks(eng::Services& rt);

}  // namespace game
