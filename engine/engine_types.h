// The engine's own component types (widgets, audio source, colliders, camera, ...), registered
// by the names the scene files use.
#pragma once

namespace eng {

// Registers them; the runtime does so when it is made, and a game may before it.
void registerEngineTypes();

}  // namespace eng
