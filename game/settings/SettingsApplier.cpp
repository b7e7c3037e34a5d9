/*
 * Reads the store afresh for each round of applying, at an applier's first frame or when a setting
 * changes.
 */
#include "game/settings/SettingsApplier.h"

#include "engine/services.h"
#include "engine/store/progress_store.h"

void SettingsApplier::onFirstFrame() {
  apply(PlayerSettings(rt().store()));
}

void applySettings(eng::Scene& scene, eng::ProgressStore& store) {
  PlayerSettings settings(store);
  for (SettingsApplier* applier : scene.findComponents<SettingsApplier>(true))
    if (applier->started()) applier->apply(settings);
}
