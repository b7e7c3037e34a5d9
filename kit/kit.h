// The shooter kit's entry point: registers the kit's component types.
#pragma once

namespace eng {
class TypeRegistry;
}

namespace kit {

// Into the registry of the runtime that will play the kit's scenes.
void registerKitTypes(eng::TypeRegistry& types);

}  // namespace kit
