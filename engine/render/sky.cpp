/*
 * Takes the whole backdrop from one source: the first running Sky, whose horizon colour is also
 * the fog's, or else the camera, whose single background colour fills both ends and so gives a
 * flat sky.
 */
#include "engine/render/sky.h"

#include "engine/render/camera.h"
#include "engine/render/first_running.h"

namespace eng {

namespace {

Vec3 rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

void Sky::describe(Describe<Sky>& d) {
  d.field("horizonColor", &Sky::horizonColor)
      .field("zenithColor", &Sky::zenithColor)
      .field("haze", &Sky::haze);
}

Backdrop sceneBackdrop(const Scene& scene, const Camera& camera) {
  if (const Sky* sky = firstRunning<Sky>(scene))
    return {rgb(sky->horizonColor), rgb(sky->zenithColor), rgb(sky->horizonColor), sky->haze};
  Vec3 background = rgb(camera.backgroundColor);
  return {background, background, rgb(camera.fogColor), camera.fogDensity};
}

}  // namespace eng
