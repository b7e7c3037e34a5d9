// The scene's light: one directional light plus an ambient term.
//
// Scene keys: "color", "intensity", "ambient" (the colour every surface gets even when it faces
// away from the light).
//
// The light shines along its object's forward direction (+z); point the object down to light
// the ground. The first running Light in scene order lights the scene; without one a soft
// light falls from above and in front.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

class Scene;

class Light : public Component {
 public:
  Color color{1, 0.97f, 0.9f, 1};
  float intensity = 1;
  Color ambient{0.3f, 0.3f, 0.33f, 1};

  static void describe(Describe<Light>& d);
};

// What the renderer lights with: a unit direction the light travels along, its colour times
// its intensity, and the ambient colour.
struct Lighting {
  Vec3 direction{0, -0.8f, 0.6f};
  Vec3 color{1, 1, 1};
  Vec3 ambient{0.35f, 0.35f, 0.38f};
};

Lighting sceneLighting(const Scene& scene);

}  // namespace eng
