// Draws a scene's solids (engine/render/solids.h) from its main camera: Lambert lighting from
// the scene's Light plus its ambient term, a checker where a shape asks for one, and
// exponential fog towards the camera's fog colour. Without a main camera it only clears to
// black, so GUI-only scenes (the menus) cost nothing here. Solids are drawn as instances, one
// draw call per primitive.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/sdl/gl_objects.h"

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
  GLint lightDirection_, lightColor_, ambient_, fogColor_, fogDensity_;
};

}  // namespace eng::sdl
