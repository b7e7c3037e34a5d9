// Applies the frame-rate cap: the window holds its frames to the runtime's frameCap, which
// lives as long as the process, so the cap chosen in one scene holds in the next.
//
// No scene keys.
#pragma once

#include "game/settings/SettingsApplier.h"

class FrameCapSetting : public SettingsApplier {
 public:
  void apply(const PlayerSettings& settings) override;
};
