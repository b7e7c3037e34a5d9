#include "game/settings/RenderScaleSetting.h"

#include "engine/runtime.h"

void RenderScaleSetting::apply(const PlayerSettings& settings) {
  rt().setRenderScale(settings.renderScale());
}
