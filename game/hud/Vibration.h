// The phone's vibration for what the player should feel: a short one when bitten, a lighter
// one for each kill. It reads the player's hit points and the kill count; it changes nothing in
// the game.
//
// Scene keys: biteStrength, biteTime, killStrength, killTime (strength 0 to 1, seconds).
//
// Contracts:
// - The first frame only takes the hit points and the count in; healing asks for nothing.
// - A frame that both bites and kills asks for the bite's alone.
// - Nothing is asked while the game is paused (a frame that pauses it, as the player's death
//   does, still asks), nor with the player's "vibration" setting off;
//   the engine's haptics ask for nothing while the player is away (engine/input/haptics.h).
#pragma once

#include "game/settings/SettingsApplier.h"

class Vibration : public SettingsApplier {
 public:
  float biteStrength = 0.8f;
  float biteTime = 0.15f;
  float killStrength = 0.35f;
  float killTime = 0.06f;

  void onFrame() override;
  void apply(const PlayerSettings& settings) override { on_ = settings.vibration(); }

  static void describe(eng::Describe<Vibration>& d);

 private:
  float lastHitPoints_ = -1;
  int lastKills_ = -1;
  bool on_ = true;
  bool running_ = true;
};
