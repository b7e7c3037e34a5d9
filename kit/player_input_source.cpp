/*
 * Scans the object's components in order for an input source, falling back to one shared constant
 * whose reference stays valid.
 */
#include "kit/player_input_source.h"

#include "engine/scene/object.h"
#include "engine/scene/type_filter.h"

namespace kit {

const PlayerInput& inputOf(const eng::SceneObject& object) {
  static const PlayerInput idle;
  for (const auto& c : object.components())
    if (auto* source = eng::componentAs<PlayerInputSource>(c.get())) return source->playerInput();
  return idle;
}

}  // namespace kit
