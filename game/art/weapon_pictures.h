// The store's weapon pictures, drawn in code: side views of the four guns a player can buy,
// muzzle to the right, over a soft light so that dark steel shows on the store's dark panel.
// Each is 600 x 260, the shape of the picture's place in the store.
#pragma once

#include "engine/render/canvas.h"

namespace game {

eng::Image storeShotgun();
eng::Image storeAk47();
eng::Image storeM4();
eng::Image storeSniper();

}  // namespace game
