// Applies the render scale: the window draws the 3D view at the runtime's renderScale, which
// lives as long as the process, so the choice made in one scene holds in the next.
//
// No scene keys.
#pragma once

#include "game/settings/SettingsApplier.h"

class RenderScaleSetting : public SettingsApplier {
 public:
  void apply(const PlayerSettings& settings) override;
};
