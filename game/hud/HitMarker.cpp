#include "game/hud/HitMarker.h"

#include "engine/runtime.h"
#include "kit/weapon.h"

long HitMarker::hits() const {
  long total = 0;
  for (const kit::Weapon* weapon : object().scene().findComponents<kit::Weapon>(true))
    total += weapon->enemyHits();
  return total;
}

void HitMarker::onFrame() {
  left_ -= rt().time().deltaTime();
  long now = hits();
  if (lastHits_ >= 0 && now > lastHits_) left_ = showTime;
  lastHits_ = now;
}

void HitMarker::onGui() {
  if (!showing()) return;
  eng::Vec2 middle = rt().screen() * 0.5f;
  rt().gui().image({middle.x - size / 2, middle.y - size / 2, size, size}, texture);
}

void HitMarker::describe(eng::Describe<HitMarker>& d) {
  d.field("texture", &HitMarker::texture)
      .field("size", &HitMarker::size)
      .field("showTime", &HitMarker::showTime);
}
