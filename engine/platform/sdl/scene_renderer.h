// Draws a scene's solids (engine/render/solids.h) from its main camera, over the scene's
// backdrop (engine/render/sky.h, drawn by engine/platform/sdl/sky_renderer.h): Lambert
// lighting from the scene's Light and its fill light, plus its ambient term (a fifth stronger
// on faces turned up, a fifth weaker on faces turned down, unchanged on upright ones); a
// checker or a building's windows where a shape asks for them (engine/render/mesh_shape.h); a
// shape's glow mixing its own colour over the lit one; and exponential fog towards the
// backdrop's fog colour. Without a main camera it only clears to black, so GUI-only scenes
// (the menus) cost nothing here. Solids are drawn as instances, one draw call per primitive.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/sdl/gl_objects.h"
#include "engine/platform/sdl/sky_renderer.h"

namespace eng {
class Scene;
}

namespace eng::sdl {

class SceneRenderer {
 public:
  SceneRenderer();

  // Clears the whole drawable of `screen` pixels and draws into it.
  void draw(const Scene& scene, Vec2 screen);

 private:
  ShaderProgram shader_;
  std::array<std::unique_ptr<GlMesh>, 4> meshes_;  // by Primitive
  std::vector<float> instances_;                   // one primitive's solids, refilled each frame
  GLint view_, projection_;
  GLint lightDirection_, lightColor_, ambient_, fillDirection_, fillColor_, fogColor_, fogDensity_;
  SkyRenderer sky_;
};

}  // namespace eng::sdl
