// How the kit finds the player's intentions: a component on the player object that hands out
// the input contract (kit/player_input.h). The game's input hub is such a component; so is any
// stand-in a test puts on the player.
//
//   PlayerInputSource   implemented by that component
//   inputOf(object)     the contract of the first source on the object; all idle when none
#pragma once

#include "kit/player_input.h"

namespace eng {
class SceneObject;
}

namespace kit {

class PlayerInputSource {
 public:
  virtual ~PlayerInputSource() = default;
  virtual const PlayerInput& playerInput() const = 0;
};

// Looked up on every call, so a source added or removed later is seen at once.
const PlayerInput& inputOf(const eng::SceneObject& object);

}  // namespace kit
