/*
 * Writes the runtime's kill count into a text label on every frame.
 */
#include "game/world/KillEnemey.h"

#include "engine/core/format.h"
#include "engine/scene/lasting_state.h"
#include "engine/services.h"

namespace {
// Kept in lasting state rather than in the component, so the count does not depend on any one
// label.
struct Kills {
  int KillEnmey = 0;
};
}  // namespace

int& KillEnemey::KillEnmey(eng::Services& rt) {
  return rt.lasting().get<Kills>().KillEnmey;
}

void KillEnemey::onFirstFrame() {
  // An object without a text leaves this empty, and onFrame then stops at its check.
  KillText = object().get<eng::UiText>();
}

void KillEnemey::onFrame() {
  if (!present(KillText, "KillText")) return;
  KillText->text = "Kill :" + eng::formatNumber(KillEnmey(rt()));
}
