/*
 * Hands the stored cap to the runtime unchanged, 0 included.
 */
#include "game/settings/FrameCapSetting.h"

#include "engine/services.h"

void FrameCapSetting::apply(const PlayerSettings& settings) {
  rt().setFrameCap(settings.frameCap());
}
