/*
 * Finds the panels carried on the player object and runs the death sequence on them. The handler
 * is static and starts from the player, so one without panels still gets "showpoints" = 1 and a
 * log line before it stops.
 */
#include "game/missions/PlayerPanels.h"

#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "kit/player.h"

PlayerPanels* PlayerPanels::of(const kit::Player& player) {
  auto* panels = player.object().get<PlayerPanels>();
  if (!panels)
    player.rt().log().error(player.object().path() + ": the player carries no PlayerPanels");
  return panels;
}

bool PlayerPanels::setShown(const eng::ObjectRef& panel, const char* field, bool shown) {
  if (!present(panel, field)) return false;
  panel->setActive(shown);
  return true;
}

void PlayerPanels::playerDied(kit::Player& player) {
  eng::Services& rt = player.rt();
  rt.store().setInt("showpoints", 1);
  PlayerPanels* panels = of(player);
  if (!panels || !panels->setShown(panels->losePanel, "losePanel", true)) return;
  // Stops time before the hides below, so a missing controls or HUD reference cannot leave the map
  // running behind the lose panel.
  rt.time().setTimeScale(0);
  if (!panels->setShown(panels->gameControls, "gameControls", false) ||
      !panels->setShown(panels->gameplay, "gameplay", false))
    return;
  rt.log().write("the player is dead");
}

void PlayerPanels::describe(eng::Describe<PlayerPanels>& d) {
  d.field("losePanel", &PlayerPanels::losePanel)
      .field("gameplay", &PlayerPanels::gameplay)
      .field("gameControls", &PlayerPanels::gameControls);
}
