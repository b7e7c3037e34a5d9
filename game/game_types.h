// Registers every component type of the game (and of the kit and engine below it) by the
// name the scene files use.
#pragma once

namespace game {

void registerGameTypes();

}  // namespace game
