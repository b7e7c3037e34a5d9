/*
 * Counts the pickup in the store first, then hides the object and raises the signal key.
 */
#include "game/world/paper.h"

#include "engine/services.h"
#include "engine/store/progress_store.h"

void Note::onTriggerEntered(eng::SceneObject&) {
  eng::ProgressStore& store = rt().store();
  store.setInt("paper", store.getInt("paper") + 1);
  if (!present(paperr, "paperr")) return;
  paperr->setActive(false);
  store.setInt(signalKey_, 1);
}
