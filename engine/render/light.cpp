/*
 * Reduces the first running Light to the directions and colours the renderer uses, starting from
 * the defaults of Lighting so that a scene without one is still lit.
 */
#include "engine/render/light.h"

#include "engine/render/first_running.h"

namespace eng {

void Light::describe(Describe<Light>& d) {
  d.field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("ambient", &Light::ambient)
      .field("fill", &Light::fill);
}

Lighting sceneLighting(const Scene& scene) {
  Lighting lighting;
  lighting.direction = glm::normalize(lighting.direction);
  if (const Light* light = firstRunning<Light>(scene)) {
    lighting.direction = glm::normalize(light->object().forward());
    lighting.color = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    lighting.ambient = Vec3(light->ambient.r, light->ambient.g, light->ambient.b);
    // Intensity is already in the colour, so intensity 2 and fill 0.25 give half the light's plain
    // colour.
    lighting.fillColor = lighting.color * glm::clamp(light->fill, 0.f, 1.f);
  }
  // Mirrored across the vertical axis: the same fall, from the other side.
  lighting.fillDirection = lighting.direction * Vec3(-1, 1, -1);
  return lighting;
}

}  // namespace eng
