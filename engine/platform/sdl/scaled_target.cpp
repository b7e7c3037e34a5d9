/*
 * Keeps an off-screen framebuffer for the 3D view and stretches it over the window. A frame calls
 * bind(), draws the scene, then calls present(), which samples the colour texture that was just
 * drawn into. The objects are kept between frames and made again only when bind() is given another
 * size.
 */
#include "engine/platform/sdl/scaled_target.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/window.h"

namespace eng::sdl {

namespace {

// Maps corners -1..1 to texture coordinates 0..1 with no vertical flip, since a texture drawn
// through a framebuffer also has its first row at the bottom.
const char* const kVertex = R"(
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
  vUv = aCorner * 0.5 + 0.5;
  gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// Medium precision for the colour, which ends as 8 bits a channel; high for the texture
// coordinate, which must tell apart the texels of a view two thousand pixels wide.
const char* const kFragment = R"(
precision mediump float;
in highp vec2 vUv;
uniform sampler2D uView;
out vec4 fragColor;
void main() { fragColor = texture(uView, vUv); }
)";

// Two triangles that cover the screen exactly.
constexpr float kCorners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};

}  // namespace

ScaledTarget::ScaledTarget(const GlApi& gl, RenderStats& stats)
    : gl_(gl), stats_(stats), shader_(gl, kVertex, kFragment), triangle_(gl, {2}) {
  triangle_.upload(kCorners, std::size(kCorners), false);
  sampler_ = shader_.uniform("uView");
}

ScaledTarget::~ScaledTarget() {
  release();
}

void ScaledTarget::release() {
  if (framebuffer_) gl_.glDeleteFramebuffers(1, &framebuffer_);
  if (color_) gl_.glDeleteTextures(1, &color_);
  if (depth_) gl_.glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second release() do nothing. The filter is forgotten with its texture, and
  // the zero size makes the next bind() build anew.
  framebuffer_ = color_ = depth_ = 0;
  filter_ = 0;
  size_ = {0, 0};
}

void ScaledTarget::bind(Vec2 size) {
  if (size != size_) {
    release();
    GLsizei w = GLsizei(size.x), h = GLsizei(size.y);
    gl_.glGenTextures(1, &color_);
    gl_.glBindTexture(GL_TEXTURE_2D, color_);
    // Storage only, with no contents: the scene's clear fills it.
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Without clamping, filtering at the screen's edge would blend in pixels from the opposite
    // side.
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // 24-bit depth, as the window's own framebuffer has: both variants of GL have it.
    gl_.glGenRenderbuffers(1, &depth_);
    gl_.glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl_.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    gl_.glGenFramebuffers(1, &framebuffer_);
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    gl_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = gl_.glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The window's framebuffer is bound again before the check can throw, so a failure does not
    // leave the broken one bound.
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      release();
      throw PlatformError("the GL cannot make a framebuffer for the scaled 3D view");
    }
    // Set only after success, so a failed size is tried again at the next call.
    size_ = size;
  }
  gl_.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void ScaledTarget::present(Vec2 screen) {
  gl_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.glViewport(0, 0, GLsizei(screen.x), GLsizei(screen.y));
  // The stretch must cover every pixel, whatever depth the window holds and whichever way its
  // triangles wind, and replace what was there instead of blending.
  gl_.glDisable(GL_DEPTH_TEST);
  gl_.glDisable(GL_CULL_FACE);
  gl_.glDisable(GL_BLEND);
  shader_.use();
  gl_.glActiveTexture(GL_TEXTURE0);
  gl_.glBindTexture(GL_TEXTURE_2D, color_);
  GLint filter = dividesExactly(size_, screen) ? GL_NEAREST : GL_LINEAR;
  // A new texture starts with a mipmapped minifying filter and has no mipmaps, so it could not be
  // sampled properly until this is set; filter_ at 0 makes the first stretch set it.
  if (filter != filter_) {
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    filter_ = filter;
  }
  gl_.glUniform1i(sampler_, 0);
  triangle_.draw(stats_);
}

bool dividesExactly(Vec2 view, Vec2 screen) {
  // 540 x 960 on 1080 x 1920 gives 2 and fits both ways. 720 x 1280 gives 1.5, rounded to 2, but
  // 720 * 2 is not 1080, so it is refused.
  float times = std::round(screen.x / view.x);
  return times >= 2 && view.x * times == screen.x && view.y * times == screen.y;
}

Vec2 scaledSize(Vec2 screen, float scale) {
  // Rounding can spoil an exact fit: a width of 1081 at 0.5 becomes 541, twice which is 1082, so
  // that view is filtered. The minimum of 1 keeps a tiny screen from asking for an empty texture.
  return {std::max(1.f, std::round(screen.x * scale)), std::max(1.f, std::round(screen.y * scale))};
}

}  // namespace eng::sdl
