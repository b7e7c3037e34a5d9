// The game's place in the engine:
//   registerGameTypes()    every component type of the game (and of the kit and engine below
//                          it), by the name the scene files use; once per process is enough
//   installGameHooks(rt)   the game's own versions of the kit's replaceable operations
//                          (kit/hooks.h) in one runtime; every runtime that plays the game's
//                          scenes gets them once, right after it is made
#pragma once

namespace eng {
class Services;
}

namespace game {

void registerGameTypes();
void installGameHooks(eng::Services& rt);

}  // namespace game
