#include "engine/platform/sdl/scene_renderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/sky.h"
#include "engine/render/solids.h"
#include "engine/render/view_volume.h"

namespace eng::sdl {

namespace {

// Each solid is one instance of its primitive's mesh: its matrices, colour, pattern and glow
// come per instance, so a frame draws each primitive in one call however many solids use it.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormalMatrix;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iPattern;
layout(location = 11) in float iGlow;
uniform mat4 uView;
uniform mat4 uProjection;
#if FACETED
flat out vec3 vLight;
#else
out vec3 vNormal;
#endif
out vec3 vUnit;
out vec3 vFace;
out float vDistance;
flat out vec4 vColor;
flat out vec4 vPattern;
flat out float vGlow;
flat out float vSeed;
void main() {
  vec4 eye = uView * (iModel * vec4(aPosition, 1.0));
#if FACETED
  vLight = lightOn(normalize(iNormalMatrix * aNormal));
#else
  vNormal = iNormalMatrix * aNormal;
#endif
  vUnit = aPosition;
  vFace = aNormal;
  vDistance = length(eye.xyz);
  vColor = iColor;
  vPattern = iPattern;
  vGlow = iGlow;
  vSeed = fract(iModel[3].x * 0.371 + iModel[3].z * 0.713);
  gl_Position = uProjection * eye;
}
)";

// The light a face of normal `n` (unit length, in the world) receives, by which its colour is
// multiplied: Lambert from the sun and the fill light, over the ambient term.
const char* const kLighting = R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFillDirection;
uniform vec3 uFillColor;
vec3 lightOn(vec3 n) {
  float sun = max(dot(n, -uLightDirection), 0.0);
  float fill = max(dot(n, -uFillDirection), 0.0);
  // The sky above gives a little more light than the ground below bounces back.
  return uAmbient * (1.0 + 0.2 * n.y) + uLightColor * sun + uFillColor * fill;
}
)";

// vUnit is the point in unit primitive space, vFace its normal there, vPattern.xyz how many
// pattern units the primitive spans along each axis. PATTERN (0 none, 1 checker, 2 windows),
// FOG and FACETED (0 or 1) are defined before the source: each pattern, with fog and without,
// lit by the pixel or by the vertex, is its own program, since a GPU (and Mesa's software
// renderer above all) may run every branch of a shader for every pixel, even one that a uniform
// decides: the windows alone cost more than all the rest, and the fog's exponential, which most
// scenes do without, a tenth of a frame. Lighting a flat face once a pixel cost more than all
// the rest of the solids' drawing together.
//
// High precision: the pattern cells are counted from positions across a whole building or the
// ground (hundreds of units), the window hash takes fract() of large products, and the fog
// reads distances of hundreds of metres; 16-bit floats would lose the pattern and the lit
// panes altogether.
const char* const kFragment = R"(
#if FACETED
flat in vec3 vLight;
#else
in vec3 vNormal;
#endif
in vec3 vUnit;
in vec3 vFace;
in float vDistance;
flat in vec4 vColor;
flat in vec4 vPattern;
flat in float vGlow;
flat in float vSeed;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;

#if PATTERN == 1
float checker(vec3 base) {
  // The small offset keeps faces that lie exactly on a square's edge from flickering.
  vec3 cell = floor(vUnit * vPattern.xyz + 0.001);
  return mod(cell.x + cell.y + cell.z, 2.0) >= 1.0 ? 0.7 : 1.0;
}
#endif

#if PATTERN == 2
// A number in [0, 1) that looks random, for which panes are lit.
float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031 + vSeed);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

bool inside(vec2 f, vec2 low, vec2 high) {
  return all(greaterThanEqual(f, low)) && all(lessThan(f, high));
}

// A building's face: its colour, and in .a how much of it glows (a lit pane).
vec4 windows(vec3 base) {
  vec3 n = abs(vFace);
  if (n.y > 0.5) return vec4(vFace.y > 0.0 ? base * 0.55 : base, 0.0);
  bool alongX = n.z > n.x;
  float across = alongX ? vUnit.x : vUnit.z;
  vec2 bays = max(vec2(1.0), floor(vec2(alongX ? vPattern.x : vPattern.z, vPattern.y) + 0.5));
  vec2 cell = (vec2(across, vUnit.y) + 0.5) * bays;
  vec2 id = floor(cell);
  vec2 f = cell - id;
  if (cell.y > bays.y - 0.06) return vec4(base * 0.72, 0.0);
  vec3 glass = vec3(0.08, 0.1, 0.14) + base * 0.12;
  float lit = hash(id + vFace.xz * 17.0) > 0.84 ? 0.85 : 0.0;
  vec3 pane = mix(glass, vec3(1.0, 0.8, 0.45), lit);
  if (id.y < 0.5) {
    float middle = floor(bays.x * 0.5);
    bool door = bays.x < 3.5 ? id.x == middle : abs(mod(id.x, 3.0) - 1.0) < 0.5;
    if (door) {
      if (inside(f, vec2(0.3, 0.0), vec2(0.7, 0.74))) return vec4(base * 0.32, 0.0);
      if (inside(f, vec2(0.26, 0.0), vec2(0.74, 0.78))) return vec4(base * 0.6, 0.0);
      return vec4(base, 0.0);
    }
    // A taller building has shop windows between its doors.
    if (bays.y > 1.5) {
      if (inside(f, vec2(0.1, 0.14), vec2(0.9, 0.7))) return vec4(pane, lit);
      return vec4(base, 0.0);
    }
  }
  if (inside(f, vec2(0.24, 0.3), vec2(0.76, 0.8))) return vec4(pane, lit);
  if (inside(f, vec2(0.2, 0.24), vec2(0.8, 0.3))) return vec4(base * 1.25, 0.0);
  return vec4(base, 0.0);
}
#endif

void main() {
  vec3 base = vColor.rgb;
  float glow = vGlow;
#if PATTERN == 2
  vec4 wall = windows(base);
  base = wall.rgb;
  glow = max(glow, wall.a);
#elif PATTERN == 1
  base *= checker(base);
#endif
#if FACETED
  vec3 lit = base * vLight;
#else
  vec3 lit = base * lightOn(normalize(vNormal));
#endif
  lit = mix(lit, base, clamp(glow, 0.0, 1.0));
#if FOG
  lit = mix(uFogColor, lit, exp(-uFogDensity * vDistance));
#endif
  fragColor = vec4(lit, vColor.a);
}
)";

// Per instance: the model matrix (4 columns), the normal matrix (3 columns), the colour, the
// pattern scale with the pattern's number, and the glow.
void appendInstance(const Solid& s, std::vector<float>& out) {
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(s.model)));
  const float* model = glm::value_ptr(s.model);
  out.insert(out.end(), model, model + 16);
  const float* normal = glm::value_ptr(normalMatrix);
  out.insert(out.end(), normal, normal + 9);
  out.insert(out.end(), {s.color.r, s.color.g, s.color.b, s.color.a});
  float pattern = float(static_cast<int>(s.pattern));
  out.insert(out.end(), {s.patternScale.x, s.patternScale.y, s.patternScale.z, pattern, s.glow});
}

// The held weapon's depths are squeezed into this nearest sliver of the depth buffer, ahead of
// all the world but what lies within 0.4 % of the near clip distance past it (nothing the
// player's body lets the eye come so close to), while the world keeps its own depths as they
// are. Its parts still have 65,536 steps between them to hide one another.
constexpr float kHeldDepth = 1.f / 256;

// Every face of a box or a plane is flat, so the light is the same all over it: found once a
// vertex instead of once a pixel.
bool isFaceted(Primitive primitive) {
  return primitive == Primitive::Box || primitive == Primitive::Plane;
}

std::unique_ptr<GlMesh> buildMesh(const GlApi& gl, Primitive primitive) {
  std::vector<MeshVertex> vertices = primitiveMesh(primitive);
  auto mesh = std::make_unique<GlMesh>(gl, std::initializer_list<int>{3, 3});
  mesh->upload(&vertices.front().position.x, vertices.size() * 6, false);
  mesh->addInstanceAttributes(2, {4, 4, 4, 4, 3, 3, 3, 4, 4, 1});
  return mesh;
}

}  // namespace

SceneRenderer::Program::Program(const GlApi& gl, SurfacePattern pattern, bool fog, bool faceted)
    : Program(gl, "#define PATTERN " + std::to_string(int(pattern)) + "\n#define FOG " +
                      (fog ? "1" : "0") + "\n#define FACETED " + (faceted ? "1" : "0") + "\n") {}

SceneRenderer::Program::Program(const GlApi& gl, const std::string& defines)
    : shader(gl, (defines + kLighting + kVertex).c_str(),
             (defines + "precision highp float;\n" + kLighting + kFragment).c_str()) {
  view = shader.uniform("uView");
  projection = shader.uniform("uProjection");
  lightDirection = shader.uniform("uLightDirection");
  lightColor = shader.uniform("uLightColor");
  ambient = shader.uniform("uAmbient");
  fillDirection = shader.uniform("uFillDirection");
  fillColor = shader.uniform("uFillColor");
  fogColor = shader.uniform("uFogColor");
  fogDensity = shader.uniform("uFogDensity");
}

SceneRenderer::SceneRenderer(const GlApi& gl, RenderStats& stats)
    : gl_(gl), stats_(stats), sky_(gl, stats) {
  static_assert(sizeof(MeshVertex) == 6 * sizeof(float));
  for (SurfacePattern p : {SurfacePattern::None, SurfacePattern::Checker, SurfacePattern::Windows})
    for (bool fog : {false, true})
      for (bool faceted : {false, true})
        programs_[int(p)][fog][faceted] = std::make_unique<Program>(gl, p, fog, faceted);
  for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::Plane})
    meshes_[int(p)] = buildMesh(gl, p);
}

void SceneRenderer::useProgram(const Program& program, const Camera& camera, const Lighting& light,
                               const Backdrop& backdrop, float aspect) const {
  program.shader.use();
  gl_.glUniformMatrix4fv(program.view, 1, GL_FALSE, glm::value_ptr(camera.view()));
  gl_.glUniformMatrix4fv(program.projection, 1, GL_FALSE,
                         glm::value_ptr(camera.projection(aspect)));
  gl_.glUniform3fv(program.lightDirection, 1, glm::value_ptr(light.direction));
  gl_.glUniform3fv(program.lightColor, 1, glm::value_ptr(light.color));
  gl_.glUniform3fv(program.ambient, 1, glm::value_ptr(light.ambient));
  gl_.glUniform3fv(program.fillDirection, 1, glm::value_ptr(light.fillDirection));
  gl_.glUniform3fv(program.fillColor, 1, glm::value_ptr(light.fillColor));
  gl_.glUniform3fv(program.fogColor, 1, glm::value_ptr(backdrop.fogColor));
  gl_.glUniform1f(program.fogDensity, backdrop.fogDensity);
}

void SceneRenderer::draw(const Scene& scene, Vec2 screen, const FigureClips& clips) {
  const Camera* camera = mainCamera(scene);
  Backdrop backdrop = camera ? sceneBackdrop(scene, *camera) : Backdrop{};
  gl_.glClearColor(backdrop.horizon.r, backdrop.horizon.g, backdrop.horizon.b, 1);
  gl_.glDepthMask(GL_TRUE);
  gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || screen.y <= 0) return;

  gl_.glEnable(GL_DEPTH_TEST);
  gl_.glDepthFunc(GL_LESS);
  gl_.glDisable(GL_BLEND);
  // The view's mirror (engine/render/camera.h) turns outward faces clockwise on screen.
  gl_.glEnable(GL_CULL_FACE);
  gl_.glCullFace(GL_BACK);
  gl_.glFrontFace(GL_CW);

  // One call per primitive and pattern, its solids nearest first, so that the depth test
  // spares the shading of whatever they hide.
  float aspect = screen.x / screen.y;
  SolidsInView seen =
      collectSolids(scene, clips, ViewVolume(camera->projection(aspect) * camera->view()));
  stats_.shapes += seen.shapes;
  stats_.shapesDrawn += seen.shapesSeen;
  std::vector<Solid>& solids = seen.solids;
  Vec3 eye = camera->object().worldPosition();
  auto distance = [&](const Solid& s) {
    Vec3 away = Vec3(s.model[3]) - eye;
    return glm::dot(away, away);
  };
  std::stable_sort(solids.begin(), solids.end(),
                   [&](const Solid& a, const Solid& b) { return distance(a) < distance(b); });
  // The held weapon first, nearer than the world in the depth buffer whatever its distance:
  // it stands ahead of the eye, so against a wall it would otherwise sink into it; and drawn
  // first, it hides what lies behind it from the depth test before that is shaded.
  auto held =
      std::stable_partition(solids.begin(), solids.end(), [](const Solid& s) { return s.held; });
  std::span<const Solid> carried(solids.begin(), held), world(held, solids.end());
  Lighting light = sceneLighting(scene);
  setDepthRange(gl_, 0, kHeldDepth);
  drawSolids(carried, *camera, light, backdrop, aspect);
  setDepthRange(gl_, 0, 1);
  drawSolids(world, *camera, light, backdrop, aspect);
  gl_.glDisable(GL_CULL_FACE);
  sky_.draw(backdrop, *camera, screen);
  gl_.glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::drawSolids(std::span<const Solid> solids, const Camera& camera,
                               const Lighting& light, const Backdrop& backdrop, float aspect) {
  bool fog = backdrop.fogDensity > 0;
  const Program* inUse = nullptr;
  for (size_t pattern = 0; pattern < programs_.size(); ++pattern) {
    for (size_t p = 0; p < meshes_.size(); ++p) {
      instances_.clear();
      for (const Solid& s : solids)
        if (size_t(s.primitive) == p && size_t(s.pattern) == pattern) appendInstance(s, instances_);
      if (instances_.empty()) continue;
      const Program& program = *programs_[pattern][fog][isFaceted(Primitive(p))];
      if (&program != inUse) useProgram(program, camera, light, backdrop, aspect);
      inUse = &program;
      meshes_[p]->uploadInstances(instances_.data(), instances_.size());
      meshes_[p]->drawInstances(stats_);
    }
  }
}

}  // namespace eng::sdl
