// The engine's own component types (widgets, audio source, colliders, camera, ...), registered
// by the names the scene files use.
#pragma once

namespace eng {

class TypeRegistry;

// Registers them; every runtime does so in its own registry when it is made.
void registerEngineTypes(TypeRegistry& types);

}  // namespace eng
