/*
 * Composes a frame from renderers held together in parts_, which glParts() makes again after
 * dropGl() has let them go. paint() draws the scene, through the scaled target when its share is
 * below 1, then the GUI and the overlay straight into the window. readPixels() afterwards copies
 * the window's framebuffer back.
 */
#include "engine/platform/sdl/painter.h"

#include <stb_image_write.h>

#include <algorithm>

#include "engine/scene/scene.h"

namespace eng::sdl {

namespace {

const char* const kClipFile = "assets/figure_clips.json";

}  // namespace

struct Painter::GlParts {
  GlParts(const GlApi& gl, const DataReader& data, const PictureBook& pictures, Log& log,
          RenderStats& stats)
      : scene(gl, stats), gui(gl, data, pictures, log, stats), target(gl, stats) {}

  SceneRenderer scene;
  GuiRenderer gui;
  ScaledTarget target;
};

// The renderers are made here rather than at the first paint, so a shader that fails is reported
// by the constructor.
Painter::Painter(const GlApi& gl, const DataReader& data, const PictureBook& pictures, Log& log)
    : gl_(gl),
      data_(data),
      pictures_(pictures),
      clips_(FigureClips::load(data, kClipFile)),
      log_(log),
      parts_(std::make_unique<GlParts>(gl, data, pictures, log, stats_)),
      errors_(gl) {}

Painter::~Painter() = default;

Painter::GlParts& Painter::glParts() {
  if (!parts_) parts_ = std::make_unique<GlParts>(gl_, data_, pictures_, log_, stats_);
  return *parts_;
}

void Painter::setSceneScale(float share) {
  sceneScale_ = std::clamp(share, 0.25f, 1.f);
}

void Painter::dropCaches() {
  // With no parts there is nothing to free, and going through glParts() would build them all just
  // to empty them.
  if (parts_) parts_->gui.dropCaches();
}

void Painter::dropGl(bool lost) {
  parts_.reset();
  // Deleting what the new context never made is harmless, but some deletes say so with an
  // error that is no fault of this frame's.
  if (lost) errors_.discard();
}

void Painter::paint(const Scene* scene, const std::vector<DrawItem>& gui, Vec2 screen,
                    const std::vector<DrawItem>& overlay) {
  GlParts& parts = glParts();
  bool scaled = scene && sceneScale_ < 1;
  // The scene gets the reduced size as its viewport and aspect: 1080 x 1920 at a share of 0.5 is
  // drawn at 540 x 960.
  Vec2 view = scaled ? scaledSize(screen, sceneScale_) : screen;
  if (scaled) parts.target.bind(view);
  gl_.glViewport(0, 0, GLsizei(view.x), GLsizei(view.y));
  if (scene) {
    parts.scene.draw(*scene, view, clips_);
  } else {
    gl_.glClearColor(0, 0, 0, 1);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Must come before the GUI: it binds the window's framebuffer again and widens the viewport to
  // the full screen.
  if (scaled) parts.target.present(screen);
  parts.gui.draw(gui, screen);
  if (!overlay.empty()) parts.gui.draw(overlay, screen);
#ifndef NDEBUG
  checkErrors("a frame");
#endif
}

Image Painter::readPixels(Vec2 screen) const {
  int w = int(screen.x), h = int(screen.y);
  Image upsideDown{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
  // Rows then come back exactly w * 4 bytes apart, as the copy below assumes.
  gl_.glPixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.rgba.data());
  // GL's rows start at the bottom; images start at the top.
  Image out{w, h, std::vector<uint8_t>(upsideDown.rgba.size())};
  size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(&upsideDown.rgba[size_t(h - 1 - y) * row], row, &out.rgba[size_t(y) * row]);
  // Alpha is every fourth byte from index 3; what blending left there would otherwise show as
  // transparency in a saved picture.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

bool savePng(const std::string& path, const Image& image) {
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

}  // namespace eng::sdl
