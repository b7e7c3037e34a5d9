// The store's weapon pictures, drawn in code: side views of the four guns a player can buy,
// muzzle to the right, over a soft light so that dark steel shows on the store's dark panel.
// Each is 600 x 260, the shape of the picture's place in the store.
#pragma once

#include "engine/platform/sdl/canvas.h"

namespace eng::sdl {

Image storeShotgun();
Image storeAk47();
Image storeM4();
Image storeSniper();

}  // namespace eng::sdl
