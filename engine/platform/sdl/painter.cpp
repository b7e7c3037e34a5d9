#include "engine/platform/sdl/painter.h"

#include <stb_image_write.h>

#include <algorithm>

#include "engine/scene/scene.h"

namespace eng::sdl {

namespace {

const char* kClipFile = "assets/figure_clips.json";

}  // namespace

struct Painter::GlParts {
  GlParts(const DataReader& data, const PictureBook& pictures, Log& log, RenderStats& stats)
      : scene(stats), gui(data, pictures, log, stats), target(stats) {}

  SceneRenderer scene;
  GuiRenderer gui;
  ScaledTarget target;
};

Painter::Painter(const DataReader& data, const PictureBook& pictures, Log& log)
    : data_(data),
      pictures_(pictures),
      clips_(FigureClips::load(data, kClipFile)),
      log_(log),
      gl_(std::make_unique<GlParts>(data, pictures, log, stats_)) {}

Painter::~Painter() = default;

Painter::GlParts& Painter::gl() {
  if (!gl_) gl_ = std::make_unique<GlParts>(data_, pictures_, log_, stats_);
  return *gl_;
}

void Painter::setSceneScale(float share) {
  sceneScale_ = std::clamp(share, 0.25f, 1.f);
}

void Painter::dropCaches() {
  if (gl_) gl_->gui.dropCaches();
}

void Painter::dropGl(bool lost) {
  gl_.reset();
  // Deleting what the new context never made is harmless, but some deletes say so with an
  // error that is no fault of this frame's.
  if (lost) errors_.discard();
}

void Painter::paint(const Scene* scene, const std::vector<DrawItem>& gui, Vec2 screen,
                    const std::vector<DrawItem>& overlay) {
  GlParts& parts = gl();
  bool scaled = scene && sceneScale_ < 1;
  Vec2 view = scaled ? scaledSize(screen, sceneScale_) : screen;
  if (scaled) parts.target.bind(view);
  glViewport(0, 0, GLsizei(view.x), GLsizei(view.y));
  if (scene) {
    parts.scene.draw(*scene, view, clips_);
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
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
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.rgba.data());
  // GL's rows start at the bottom; images start at the top.
  Image out{w, h, std::vector<uint8_t>(upsideDown.rgba.size())};
  size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(&upsideDown.rgba[size_t(h - 1 - y) * row], row, &out.rgba[size_t(y) * row]);
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

bool savePng(const std::string& path, const Image& image) {
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

}  // namespace eng::sdl
