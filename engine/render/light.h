// The scene's light: one directional light plus an ambient term.
//
// Scene keys: "color", "intensity", "ambient" (the colour every surface gets even when it faces
// away from the light), "fill" (0 to 1: a second, weaker light of the same colour from the
// other side, so that faces turned away from the main light still show their shape; 0, the
// default, has none).
//
// The light shines along its object's forward direction (+z); point the object down to light
// the ground. The fill light comes from the opposite side across the ground and falls as
// steeply as the main one. The first running Light in scene order lights the scene; without
// one a soft light falls from above and in front.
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
  float fill = 0;

  static void describe(Describe<Light>& d);
};

// What the renderer lights with: a unit direction the light travels along, its colour times
// its intensity, the ambient colour, and the fill light's direction and colour.
struct Lighting {
  Vec3 direction{0, -0.8f, 0.6f};
  Vec3 color{1, 1, 1};
  Vec3 ambient{0.35f, 0.35f, 0.38f};
  Vec3 fillDirection{0, -0.8f, -0.6f};
  Vec3 fillColor{0, 0, 0};
};

Lighting sceneLighting(const Scene& scene);

}  // namespace eng
