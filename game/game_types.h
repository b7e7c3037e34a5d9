// The game's place in the engine:
//   registerGameTypes(types)  every component type of the game and of the kit below it, by
//                             the name the scene files use, into one runtime's registry (which
//                             holds the engine's own already)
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
