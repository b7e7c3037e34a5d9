#include "game/settings/FrameCapSetting.h"

#include "engine/runtime.h"

void FrameCapSetting::apply(const PlayerSettings& settings) {
  rt().setFrameCap(settings.frameCap());
}
