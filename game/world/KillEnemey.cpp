#include "game/world/KillEnemey.h"

#include "engine/core/format.h"

void KillEnemey::onFirstFrame() {
  KillText = object().get<eng::UiText>();
}

void KillEnemey::onFrame() {
  if (!present(KillText, "KillText")) return;
  KillText->text = "Kill :" + eng::formatNumber(KillEnmey);
}
