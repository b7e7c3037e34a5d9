/*
 * Arms a stored flag at the start and spends it on the first entry that can show its object.
 */
#include "game/world/attackcollider1.h"

#include "engine/services.h"
#include "engine/store/progress_store.h"

void attackcollider1::onFirstFrame() {
  rt().store().setInt("zom", 1);
}

void attackcollider1::onTriggerEntered(eng::SceneObject&) {
  if (rt().store().getInt("zom") != 1) return;
  // Returning here leaves the flag at 1, so another trigger can still make the release.
  if (!present(zom1, "zom1")) return;
  zom1->setActive(true);
  rt().store().setInt("zom", 0);
}

void attackcollider1::describe(eng::Describe<attackcollider1>& d) {
  d.field("zom1", &attackcollider1::zom1)
      .field("zom2", &attackcollider1::zom2)
      .field("zom3", &attackcollider1::zom3)
      .field("zom4", &attackcollider1::zom4);
}
