#include "engine/platform/sdl/scene_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/solids.h"

namespace eng::sdl {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uPatternScale;
out vec3 vNormal;
out vec3 vPattern;
out float vDistance;
void main() {
  vec4 eye = uView * (uModel * vec4(aPosition, 1.0));
  vNormal = uNormalMatrix * aNormal;
  vPattern = aPosition * uPatternScale;
  vDistance = length(eye.xyz);
  gl_Position = uProjection * eye;
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec3 vPattern;
in float vDistance;
uniform vec4 uColor;
uniform int uChecker;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  vec3 base = uColor.rgb;
  if (uChecker == 1) {
    // The small offset keeps faces that lie exactly on a square's edge from flickering.
    vec3 cell = floor(vPattern + 0.001);
    if (mod(cell.x + cell.y + cell.z, 2.0) >= 1.0) base *= 0.7;
  }
  float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
  vec3 lit = base * (uAmbient + uLightColor * lambert);
  float seen = exp(-uFogDensity * vDistance);
  fragColor = vec4(mix(uFogColor, lit, seen), uColor.a);
}
)";

std::unique_ptr<GlMesh> buildMesh(Primitive primitive) {
  std::vector<MeshVertex> vertices = primitiveMesh(primitive);
  auto mesh = std::make_unique<GlMesh>(std::initializer_list<int>{3, 3});
  mesh->upload(&vertices.front().position.x, vertices.size() * 6, false);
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
  model_ = shader_.uniform("uModel");
  normalMatrix_ = shader_.uniform("uNormalMatrix");
  view_ = shader_.uniform("uView");
  projection_ = shader_.uniform("uProjection");
  color_ = shader_.uniform("uColor");
  checker_ = shader_.uniform("uChecker");
  patternScale_ = shader_.uniform("uPatternScale");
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

  for (const Solid& s : collectSolids(scene)) {
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(s.model)));
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(s.model));
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    float color[4] = {s.color.r, s.color.g, s.color.b, s.color.a};
    glUniform4fv(color_, 1, color);
    glUniform1i(checker_, s.pattern == SurfacePattern::Checker ? 1 : 0);
    glUniform3fv(patternScale_, 1, glm::value_ptr(s.patternScale));
    meshes_[int(s.primitive)]->draw();
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace eng::sdl
