#include "kit/sights.h"

#include "engine/scene/scene.h"
#include "kit/player.h"

namespace kit {

float Sights::workingSensitivity(float base) const {
  const Player* player = findPlayer(object().scene());
  return player && player->zoomed ? base * zoomSensitivity : base;
}

void Sights::onFrame() {
  for (LookSensitivity* look : object().scene().findComponents<LookSensitivity>())
    look->setWorkingSensitivity(workingSensitivity(look->baseSensitivity()));
}

void Sights::describe(eng::Describe<Sights>& d) {
  d.field("zoomSensitivity", &Sights::zoomSensitivity)
      .field("walkStrafeRoll", &Sights::walkStrafeRoll)
      .field("sprintStrafeRoll", &Sights::sprintStrafeRoll)
      .field("jumpAmt", &Sights::jumpAmt);
}

}  // namespace kit
