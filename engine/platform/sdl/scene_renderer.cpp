#include "engine/platform/sdl/scene_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/solids.h"

namespace eng::sdl {

namespace {

// Each solid is one instance of its primitive's mesh: its matrices, colour and pattern come
// per instance, so a frame draws each primitive in one call however many solids use it.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormalMatrix;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iPattern;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec3 vPattern;
out float vDistance;
flat out vec4 vColor;
flat out float vChecker;
void main() {
  vec4 eye = uView * (iModel * vec4(aPosition, 1.0));
  vNormal = iNormalMatrix * aNormal;
  vPattern = aPosition * iPattern.xyz;
  vDistance = length(eye.xyz);
  vColor = iColor;
  vChecker = iPattern.w;
  gl_Position = uProjection * eye;
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec3 vPattern;
in float vDistance;
flat in vec4 vColor;
flat in float vChecker;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  vec3 base = vColor.rgb;
  if (vChecker > 0.5) {
    // The small offset keeps faces that lie exactly on a square's edge from flickering.
    vec3 cell = floor(vPattern + 0.001);
    if (mod(cell.x + cell.y + cell.z, 2.0) >= 1.0) base *= 0.7;
  }
  float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
  vec3 lit = base * (uAmbient + uLightColor * lambert);
  // Most scenes have no fog; without it the exponential would be a quarter of the frame.
  if (uFogDensity > 0.0) lit = mix(uFogColor, lit, exp(-uFogDensity * vDistance));
  fragColor = vec4(lit, vColor.a);
}
)";

// Per instance: the model matrix (4 columns), the normal matrix (3 columns), the colour, and
// the pattern scale with the checker flag.
constexpr int kInstanceFloats = 16 + 9 + 4 + 4;

void appendInstance(const Solid& s, std::vector<float>& out) {
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(s.model)));
  const float* model = glm::value_ptr(s.model);
  out.insert(out.end(), model, model + 16);
  const float* normal = glm::value_ptr(normalMatrix);
  out.insert(out.end(), normal, normal + 9);
  out.insert(out.end(), {s.color.r, s.color.g, s.color.b, s.color.a});
  float checker = s.pattern == SurfacePattern::Checker ? 1.0f : 0.0f;
  out.insert(out.end(), {s.patternScale.x, s.patternScale.y, s.patternScale.z, checker});
}

std::unique_ptr<GlMesh> buildMesh(Primitive primitive) {
  std::vector<MeshVertex> vertices = primitiveMesh(primitive);
  auto mesh = std::make_unique<GlMesh>(std::initializer_list<int>{3, 3});
  mesh->upload(&vertices.front().position.x, vertices.size() * 6, false);
  mesh->addInstanceAttributes(2, {4, 4, 4, 4, 3, 3, 3, 4, 4});
  return mesh;
}

void setColor(GLint location, const Color& c) {
  float v[3] = {c.r, c.g, c.b};
  glUniform3fv(location, 1, v);
}

}  // namespace

SceneRenderer::SceneRenderer() : shader_(kVertex, kFragment) {
  static_assert(sizeof(MeshVertex) == 6 * sizeof(float));
  for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::Plane})
    meshes_[int(p)] = buildMesh(p);
  view_ = shader_.uniform("uView");
  projection_ = shader_.uniform("uProjection");
  lightDirection_ = shader_.uniform("uLightDirection");
  lightColor_ = shader_.uniform("uLightColor");
  ambient_ = shader_.uniform("uAmbient");
  fogColor_ = shader_.uniform("uFogColor");
  fogDensity_ = shader_.uniform("uFogDensity");
}

void SceneRenderer::draw(const Scene& scene, Vec2 screen) {
  const Camera* camera = mainCamera(scene);
  Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  glClearColor(background.r, background.g, background.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || screen.y <= 0) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  // The view's mirror (engine/render/camera.h) turns outward faces clockwise on screen.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);

  shader_.use();
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(camera->view()));
  glUniformMatrix4fv(projection_, 1, GL_FALSE,
                     glm::value_ptr(camera->projection(screen.x / screen.y)));
  Lighting light = sceneLighting(scene);
  glUniform3fv(lightDirection_, 1, glm::value_ptr(light.direction));
  glUniform3fv(lightColor_, 1, glm::value_ptr(light.color));
  glUniform3fv(ambient_, 1, glm::value_ptr(light.ambient));
  setColor(fogColor_, camera->fogColor);
  glUniform1f(fogDensity_, camera->fogDensity);

  // One call per primitive, its solids in scene order.
  std::vector<Solid> solids = collectSolids(scene);
  for (size_t p = 0; p < meshes_.size(); ++p) {
    instances_.clear();
    for (const Solid& s : solids)
      if (size_t(s.primitive) == p) appendInstance(s, instances_);
    if (instances_.empty()) continue;
    meshes_[p]->uploadInstances(instances_.data(), instances_.size());
    meshes_[p]->drawInstances();
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace eng::sdl
