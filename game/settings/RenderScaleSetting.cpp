/*
 * Hands the stored scale to the runtime as a whole percentage.
 */
#include "game/settings/RenderScaleSetting.h"

#include "engine/services.h"

void RenderScaleSetting::apply(const PlayerSettings& settings) {
  rt().setRenderScale(settings.renderScale());
}
