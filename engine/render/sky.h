// A scene's sky and haze, on any object of the scene (the maps keep it with their Light), so
// that maps sharing one camera template can each have their own.
//
// Scene keys: "horizonColor" (the sky at and below the horizon), "zenithColor" (straight up),
// "haze" (exponential fog per metre towards horizonColor, so far shapes fade into the sky;
// 0 has none).
//
// With a running Sky the main camera's backgroundColor, fogColor and fogDensity are not used;
// without one the camera's own background and fog are drawn.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

class Camera;
class Scene;

class Sky : public Component {
 public:
  Color horizonColor{0.55f, 0.45f, 0.45f, 1};
  Color zenithColor{0.12f, 0.15f, 0.3f, 1};
  float haze = 0;

  static void describe(Describe<Sky>& d);
};

// What the renderer draws behind and through a scene: a background that runs from `horizon`
// to `zenith` (the same colour twice for a flat one), and the fog.
struct Backdrop {
  Vec3 horizon{0, 0, 0};
  Vec3 zenith{0, 0, 0};
  Vec3 fogColor{0, 0, 0};
  float fogDensity = 0;

  bool flat() const { return horizon == zenith; }
};

// The first running Sky of the scene, or else the camera's background and fog.
Backdrop sceneBackdrop(const Scene& scene, const Camera& camera);

}  // namespace eng
