// The shooter kit's entry point: registers the kit's component types.
#pragma once

namespace kit {

void registerKitTypes();

}  // namespace kit
