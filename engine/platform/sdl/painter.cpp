#include "engine/platform/sdl/painter.h"

#include <stb_image_write.h>

#include "engine/scene/scene.h"

namespace eng::sdl {

Painter::Painter(const DataReader& data, Log& log) : log_(log), gui_(data, log) {}

void Painter::paint(const Scene* scene, const std::vector<DrawItem>& gui, Vec2 screen,
                    const std::vector<DrawItem>& overlay) {
  glViewport(0, 0, GLsizei(screen.x), GLsizei(screen.y));
  if (scene) {
    scene_.draw(*scene, screen);
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  gui_.draw(gui, screen);
  if (!overlay.empty()) gui_.draw(overlay, screen);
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
