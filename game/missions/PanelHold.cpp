#include "game/missions/PanelHold.h"

#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/enemy_ai.h"

// Every frame while held, so that a zombie released or spawned under the panel waits too.
void PanelHold::onFrame() {
  if (over_) return;
  bool up = panel && panel->activeInHierarchy();
  holdZombies(up);
  over_ = !up;
}

void PanelHold::holdZombies(bool hold) {
  for (kit::EnemyAI* zombie : rt().scene().findComponents<kit::EnemyAI>(true))
    zombie->setEnabled(!hold);
}

void PanelHold::describe(eng::Describe<PanelHold>& d) {
  d.field("panel", &PanelHold::panel);
}
