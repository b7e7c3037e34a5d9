// The three references of the game's that the kit's player carries, and the game's handler of
// the player's death.
//
// Scene keys (on the player object): "losePanel", "gameplay" (the gameplay HUD),
// "gameControls" (the on-screen game controls).
//
// The death handler, in this order: "showpoints" = 1; show the lose panel; time scale 0; hide
// the game controls, then the gameplay HUD; log "the player is dead". Nothing else: it
// restarts nothing, schedules nothing and emits no ad marker. A missing reference stops it at
// that step.
#pragma once

#include "engine/scene/component.h"

namespace kit {
class Player;
}

class PlayerPanels : public eng::Component {
 public:
  eng::ObjectRef losePanel;
  eng::ObjectRef gameplay;
  eng::ObjectRef gameControls;

  // The panels of the player; null (with a log line) when the player carries none.
  static PlayerPanels* of(const kit::Player& player);
  // Shows or hides one of the three; false (with a log line) when the scene left it empty.
  bool setShown(const eng::ObjectRef& panel, const char* field, bool shown);
  static void playerDied(kit::Player& player);

  static void describe(eng::Describe<PlayerPanels>& d);
};
