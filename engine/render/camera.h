// The viewpoint a scene is drawn from.
//
// Scene keys: "fieldOfView" (vertical, degrees), "nearClip", "farClip" (metres),
// "backgroundColor" (what shows where nothing is drawn), "fogColor", "fogDensity" (exponential
// fog per metre; 0 draws no fog). A scene's Sky (engine/render/sky.h) takes the place of the
// background and the fog.
//
// The camera looks along its object's forward direction (+z), with the object's right (+x) on
// the right of the screen and its up (+y) at the top. The main camera is the first running
// Camera in scene order; a scene without one draws only its background and GUI.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

class Scene;

class Camera : public Component {
 public:
  float fieldOfView = 60;
  float nearClip = 0.1f;
  float farClip = 500;
  Color backgroundColor{0.05f, 0.06f, 0.08f, 1};
  Color fogColor{0.5f, 0.55f, 0.6f, 1};
  float fogDensity = 0;

  // World to view space, OpenGL style (the view looks down -z).
  Mat4 view() const;
  // View to clip space for a screen of `aspect` = width / height.
  Mat4 projection(float aspect) const;

  static void describe(Describe<Camera>& d);
};

Camera* mainCamera(const Scene& scene);

}  // namespace eng
