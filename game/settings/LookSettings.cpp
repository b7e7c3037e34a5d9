/*
 * Copies the player's look settings into the scene's look and input hub components by plain
 * assignment, so applying them again never compounds.
 */
#include "game/settings/LookSettings.h"

#include "game/controls/InputControl.h"
#include "game/controls/SmoothMouseLook.h"

void LookSettings::apply(const PlayerSettings& settings) {
  eng::Scene& scene = object().scene();
  // Passing true takes in hidden objects too, so one shown later already has these values.
  for (SmoothMouseLook* look : scene.findComponents<SmoothMouseLook>(true)) {
    look->sensitivityScale = settings.lookHorizontal();
    look->pitchScale = settings.lookVertical();
    look->aimAssist = settings.aimAssist();
    look->gyroAim = settings.gyroAim();
    look->gyroScale = settings.gyroSensitivity();
    look->gyroInvert = settings.gyroInvert();
  }
  for (InputControl* hub : scene.findComponents<InputControl>(true)) {
    hub->invertLookY = settings.invertVertical();
    hub->autoFire = settings.autoFire();
  }
}
