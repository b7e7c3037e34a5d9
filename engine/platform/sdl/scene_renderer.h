// Draws a scene's solids (engine/render/solids.h) from its main camera, over the scene's
// backdrop (engine/render/sky.h, drawn by engine/platform/sdl/sky_renderer.h): Lambert
// lighting from the scene's Light and its fill light, plus its ambient term (a fifth stronger
// on faces turned up, a fifth weaker on faces turned down, unchanged on upright ones); a
// checker or a building's windows where a shape asks for them (engine/render/mesh_shape.h); a
// shape's glow mixing its own colour over the lit one; and exponential fog towards the
// backdrop's fog colour. Without a main camera it only clears to black, so GUI-only scenes
// (the menus) cost nothing here. What the camera carries (a held weapon) is drawn first, in a
// sliver of the depth buffer nearer than the world, so it never sinks into a wall the player stands
// against and hides what it covers before that is shaded. Solids are drawn as instances, one
// draw call per primitive and pattern (each pattern, with fog and without, lit once a pixel or,
// for the flat faces of boxes and planes, once a vertex, has a program of its own); what lies
// out of the camera's view is not sent (engine/render/view_volume.h).
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/sdl/gl_objects.h"
#include "engine/platform/sdl/sky_renderer.h"
#include "engine/render/mesh_shape.h"
#include "engine/render/solids.h"

namespace eng {
class Camera;
class Scene;
struct Backdrop;
struct Lighting;
class FigureClips;
}  // namespace eng

namespace eng::sdl {

class SceneRenderer {
 public:
  // Draws through `gl` and counts its draws in `stats`; both must outlive it.
  SceneRenderer(const GlApi& gl, RenderStats& stats);

  // Clears the whole drawable of `screen` pixels and draws into it, figures posed from `clips`.
  void draw(const Scene& scene, Vec2 screen, const FigureClips& clips);

 private:
  // The solids' program for one surface pattern, with fog or without, lit once a vertex
  // (`faceted`: for primitives whose faces are flat) or once a pixel, with its uniforms.
  struct Program {
    Program(const GlApi& gl, SurfacePattern pattern, bool fog, bool faceted);
    Program(const GlApi& gl, const std::string& defines);
    ShaderProgram shader;
    GLint view, projection;
    GLint lightDirection, lightColor, ambient, fillDirection, fillColor, fogColor, fogDensity;
  };
  void useProgram(const Program& program, const Camera& camera, const Lighting& light,
                  const Backdrop& backdrop, float aspect) const;
  // One call per primitive and pattern of `solids`, in their order.
  void drawSolids(std::span<const Solid> solids, const Camera& camera, const Lighting& light,
                  const Backdrop& backdrop, float aspect);

  const GlApi& gl_;
  RenderStats& stats_;
  // By SurfacePattern, then without fog and with it, then lit by the pixel or by the vertex.
  std::array<std::array<std::array<std::unique_ptr<Program>, 2>, 2>, 3> programs_;
  std::array<std::unique_ptr<GlMesh>, 4> meshes_;  // by Primitive
  std::vector<float> instances_;  // one primitive's solids of one pattern, refilled each frame
  SkyRenderer sky_;
};

}  // namespace eng::sdl
