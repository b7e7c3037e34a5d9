#include "engine/platform/sdl/scaled_target.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/window.h"

namespace eng::sdl {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
  vUv = aCorner * 0.5 + 0.5;
  gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// Medium precision for the colour, which ends as 8 bits a channel; high for the texture
// coordinate, which must tell apart the texels of a view two thousand pixels wide.
const char* kFragment = R"(
precision mediump float;
in highp vec2 vUv;
uniform sampler2D uView;
out vec4 fragColor;
void main() { fragColor = texture(uView, vUv); }
)";

// Two triangles that cover the screen exactly.
constexpr float kCorners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};

}  // namespace

ScaledTarget::ScaledTarget(RenderStats& stats) : stats_(stats), shader_(kVertex, kFragment) {
  triangle_.upload(kCorners, std::size(kCorners), false);
  sampler_ = shader_.uniform("uView");
}

ScaledTarget::~ScaledTarget() {
  release();
}

void ScaledTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  filter_ = 0;
  size_ = {0, 0};
}

void ScaledTarget::bind(Vec2 size) {
  if (size != size_) {
    release();
    GLsizei w = GLsizei(size.x), h = GLsizei(size.y);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // 24-bit depth, as the window's own framebuffer has: both variants of GL have it.
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      release();
      throw PlatformError("the GL cannot make a framebuffer for the scaled 3D view");
    }
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void ScaledTarget::present(Vec2 screen) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, GLsizei(screen.x), GLsizei(screen.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  shader_.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  GLint filter = dividesExactly(size_, screen) ? GL_NEAREST : GL_LINEAR;
  if (filter != filter_) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    filter_ = filter;
  }
  glUniform1i(sampler_, 0);
  triangle_.draw(stats_);
}

bool dividesExactly(Vec2 view, Vec2 screen) {
  float times = std::round(screen.x / view.x);
  return times >= 2 && view.x * times == screen.x && view.y * times == screen.y;
}

Vec2 scaledSize(Vec2 screen, float scale) {
  return {std::max(1.f, std::round(screen.x * scale)), std::max(1.f, std::round(screen.y * scale))};
}

}  // namespace eng::sdl
