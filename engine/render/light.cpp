#include "engine/render/light.h"

#include "engine/render/first_running.h"

namespace eng {

void Light::describe(Describe<Light>& d) {
  d.field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("ambient", &Light::ambient);
}

Lighting sceneLighting(const Scene& scene) {
  Lighting lighting;
  lighting.direction = glm::normalize(lighting.direction);
  if (const Light* light = firstRunning<Light>(scene)) {
    lighting.direction = glm::normalize(light->object().forward());
    lighting.color = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    lighting.ambient = Vec3(light->ambient.r, light->ambient.g, light->ambient.b);
  }
  return lighting;
}

}  // namespace eng
