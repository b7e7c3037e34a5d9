/*
 * Compares the weapons' summed hits with the previous frame's sum and restarts a countdown when it
 * has grown; the GUI pass draws while the countdown is above zero.
 */
#include "game/hud/HitMarker.h"

#include "engine/core/frame_clock.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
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
  // The -1 start keeps earlier hits from showing. A sum that falls, as when a weapon leaves the
  // scene, only lowers the mark to compare with.
  if (lastHits_ >= 0 && now > lastHits_) left_ = showTime;
  lastHits_ = now;
}

void HitMarker::onGui() {
  if (!showing()) return;
  eng::Gui& gui = rt().gui();
  eng::Mat4 matrix = gui.matrix;
  gui.matrix = rt().layout().matrix(eng::Anchor::View);
  eng::Vec2 middle = eng::kReferenceLayout * 0.5f;
  gui.image({middle.x - size / 2, middle.y - size / 2, size, size}, texture);
  gui.matrix = matrix;
}

void HitMarker::describe(eng::Describe<HitMarker>& d) {
  d.field("texture", &HitMarker::texture)
      .field("size", &HitMarker::size)
      .field("showTime", &HitMarker::showTime);
}
