/*
 * Packs images with a cursor that runs along a shelf and then drops below its tallest image; that
 * cursor is the only record of used room, so none is given back before clear().
 */
#include "engine/platform/sdl/gui_atlas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng::sdl {

namespace {

// The image inside a border one texel wide that repeats its outermost texels.
std::vector<uint8_t> withEdgeBorder(const Image& image) {
  const int w = image.width + 2, h = image.height + 2;
  std::vector<uint8_t> out(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    int from = std::clamp(y - 1, 0, image.height - 1);
    const uint8_t* row = &image.rgba[size_t(from) * image.width * 4];
    uint8_t* to = &out[size_t(y) * w * 4];
    std::copy_n(row, 4, to);
    std::copy_n(row, size_t(image.width) * 4, to + 4);
    std::copy_n(row + size_t(image.width - 1) * 4, 4, to + size_t(w - 1) * 4);
  }
  return out;
}

}  // namespace

GuiAtlas::GuiAtlas(const GlApi& gl) : gl_(gl), texture_(gl, nullptr, kSize, kSize, kSize) {}

std::optional<Sprite> GuiAtlas::place(const Image& image) {
  const int w = image.width + 2, h = image.height + 2;
  if (image.width <= 0 || image.height <= 0 || w > kSize || h > kSize) return std::nullopt;
  if (x_ + w > kSize) {
    x_ = 0;
    y_ += shelf_;
    shelf_ = 0;
  }
  if (y_ + h > kSize) return std::nullopt;
  std::vector<uint8_t> texels = withEdgeBorder(image);
  gl_.glBindTexture(GL_TEXTURE_2D, texture_.id());
  gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, x_, y_, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  const float texel = 1.f / kSize;
  // The sprite leaves the border out: a 100 by 20 image placed at (0, 0) takes 102 by 22 texels,
  // with uvMin at texel (1, 1) and uvMax at (101, 21).
  Sprite sprite{texture_.id(), Vec2(x_ + 1, y_ + 1) * texel,
                Vec2(x_ + 1 + image.width, y_ + 1 + image.height) * texel, image.width,
                image.height};
  x_ += w;
  shelf_ = std::max(shelf_, h);
  return sprite;
}

// The texels stay until later images overwrite them, so sprites handed out before must be drawn
// and forgotten first.
void GuiAtlas::clear() {
  x_ = y_ = shelf_ = 0;
}

}  // namespace eng::sdl
