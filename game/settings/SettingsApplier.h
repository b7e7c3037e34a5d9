// What makes the player's settings take effect: each applier puts them into the parts of the
// scene it looks after. It applies them in its first frame, so at every scene start, and again
// whenever a setting changes (applySettings), so a change shows at once.
//
// Contracts:
// - apply() works out everything from the settings it is given and from the scene's own values,
//   so applying twice is applying once.
// - applySettings() reaches hidden appliers as well (the controls are put away while a pause
//   panel is up); one that has not had its first frame yet applies then.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "game/settings/PlayerSettings.h"

class SettingsApplier : public eng::Component {
 public:
  void onFirstFrame() override;
  virtual void apply(const PlayerSettings& settings) = 0;
};

// Every started applier of the scene applies the settings stored now.
void applySettings(eng::Scene& scene, eng::ProgressStore& store);
