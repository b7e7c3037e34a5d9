// Applies the look settings to every look and input hub of the scene: the horizontal
// sensitivity scales the base sensitivity the sights recompute from, the vertical one the pitch
// a look asks for, and the inversion turns the hub's vertical look (the drag and the stick
// alike) the other way; aim assist slows the look on a zombie, auto-fire makes the hub fire
// there; the gyro settings turn the phone's gyroscope aim on, scale it and invert its pitch.
//
// No scene keys.
#pragma once

#include "game/settings/SettingsApplier.h"

class LookSettings : public SettingsApplier {
 public:
  void apply(const PlayerSettings& settings) override;
};
