/*
 * Draws the GUI's items in order as textured, tinted quads, in as few calls as their order and
 * textures allow. Each item gets a sprite, from a cache or newly placed by keep(), and quad() adds
 * its six vertices to a batch that flush() draws when the texture changes or the list ends. Cached
 * sprites hold good only until the atlas is cleared, so keep() draws the waiting batch first and
 * empties the caches with it.
 */
#include "engine/platform/sdl/gui_renderer.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace eng::sdl {

namespace {

// Positions come in pixels with y down, while clip space has y up: on a screen 1080 high, y 0 maps
// to 1 and y 1080 to -1.
const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vTint;
void main() {
  vUv = aUv;
  vTint = aTint;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Medium precision for the colour, which ends as 8 bits a channel; high for the texture
// coordinate, which must tell apart the texels of an atlas two thousand texels wide (a 16-bit
// float near 1.0 steps by 1/2048).
const char* const kFragment = R"(
precision mediump float;
in highp vec2 vUv;
in vec4 vTint;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vTint; }
)";

}  // namespace

GuiRenderer::GuiRenderer(const GlApi& gl, const DataReader& data, const PictureBook& pictures,
                         Log& log, RenderStats& stats)
    : gl_(gl),
      pictures_(pictures),
      log_(log),
      stats_(stats),
      shader_(gl, kVertex, kFragment),
      quads_(gl, {2, 2, 4}),  // per vertex: the position, the texture coordinate and the tint
      text_(data),
      placeholder_(gl, Canvas(4, 4, {0.55f, 0.55f, 0.55f, 1}).image()) {
  screen_ = shader_.uniform("uScreen");
  sampler_ = shader_.uniform("uTexture");
}

Sprite GuiRenderer::keep(const Image& image) {
  if (!atlas_) atlas_ = std::make_unique<GuiAtlas>(gl_);
  if (std::optional<Sprite> placed = atlas_->place(image)) return *placed;
  // Full: what was gathered is drawn from the atlas as it stands, then it fills again.
  flush();
  // Cached sprites point at texels about to be overwritten, so both caches go too. The separate
  // textures can go as well, since flush() has drawn whatever used them.
  atlas_->clear();
  pictureSprites_.clear();
  labels_.clear();
  ownTextures_.clear();
  // The atlas is empty now, so a second refusal means the image can't fit even alone, such as one
  // over 2046 texels wide, and it gets a texture of its own.
  if (std::optional<Sprite> placed = atlas_->place(image)) return *placed;
  const GlTexture& own = ownTextures_.emplace_back(gl_, image);
  return {own.id(), {0, 0}, {1, 1}, own.width(), own.height()};
}

Sprite GuiRenderer::picture(const std::string& name) {
  auto it = pictureSprites_.find(name);
  if (it != pictureSprites_.end()) return it->second;
  // A name that failed once isn't tried again, even after dropCaches(), which leaves unknown_
  // alone.
  std::optional<Image> image = unknown_.count(name) ? std::nullopt : pictures_.make(name);
  if (!image) {
    if (unknown_.insert(name).second)
      log_.error("no texture named '" + name + "'; drawing a grey stand-in");
    return {placeholder_.id(), {0, 0}, {1, 1}, placeholder_.width(), placeholder_.height()};
  }
  Sprite sprite = keep(*image);
  pictureSprites_[name] = sprite;
  return sprite;
}

// The colour isn't part of the key: the tint is applied when drawing, so a text, its shadow and
// the same label in another colour share one rendering.
Sprite GuiRenderer::label(const std::string& text, const TextRenderer::Fit& fit, TextAlign align) {
  LabelKey key{text, fit.pixelSize, fit.wrapWidth, int(align)};
  auto it = labels_.find(key);
  if (it != labels_.end()) return it->second;
  Image image = text_.render(text, fit.pixelSize, fit.wrapWidth, align);
  Sprite sprite = image.width > 0 ? keep(image) : Sprite{0, {0, 0}, {0, 0}, 0, 0};
  labels_[key] = sprite;
  return sprite;
}

// Call it between draws, when no vertices wait: a batch would still name a texture deleted here.
void GuiRenderer::dropCaches() {
  pictureSprites_.clear();
  labels_.clear();
  ownTextures_.clear();
  atlas_.reset();
}

void GuiRenderer::draw(const std::vector<DrawItem>& items, Vec2 screen) {
  gl_.glDisable(GL_DEPTH_TEST);
  gl_.glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: an item of alpha 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
  gl_.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.use();
  gl_.glUniform2fv(screen_, 1, glm::value_ptr(screen));
  gl_.glActiveTexture(GL_TEXTURE0);
  gl_.glUniform1i(sampler_, 0);
  for (const DrawItem& item : items) {
    // A wholly transparent item leaves every pixel as it was (the blend keeps the alpha too).
    if (item.color.a <= 0) continue;
    if (item.kind == DrawItem::Kind::Image)
      drawImage(item);
    else
      drawLabel(item);
  }
  flush();
  gl_.glDisable(GL_BLEND);
}

void GuiRenderer::drawImage(const DrawItem& item) {
  quad(item, {0, 0}, {item.rect.width, item.rect.height}, picture(item.image), item.color);
}

void GuiRenderer::drawLabel(const DrawItem& item) {
  TextRenderer::Fit fit =
      text_.fit(item.text, int(std::lround(item.fontSize)), {item.rect.width, item.rect.height});
  Sprite t = label(item.text, fit, item.align);
  if (t.width == 0) return;
  Vec2 size(t.width, t.height), room(item.rect.width, item.rect.height);
  Vec2 offset(0, 0);
  switch (item.align) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
      offset.x = (room.x - size.x) / 2;
      break;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
      offset.x = room.x - size.x;
      break;
    default:
      break;
  }
  bool middle = item.align == TextAlign::MiddleLeft || item.align == TextAlign::MiddleCenter ||
                item.align == TextAlign::MiddleRight;
  if (middle) offset.y = (room.y - size.y) / 2;
  // Whole pixels keep glyphs sharp when the label is not turned.
  Vec2 corner(item.rect.x, item.rect.y);
  // The sum is what must be whole: with rect.x 10.3 and an offset of 40, the offset becomes 39.7
  // and the label starts at 50.
  if (item.rotation == 0) offset = glm::round(corner + offset) - corner;
  // A soft drop shadow keeps text readable over any picture.
  Color shadow{0, 0, 0, item.color.a * 0.6f};
  // The shadow goes first so that the text covers it; it is one pixel off up to size 35 and two
  // from 36.
  quad(item, offset + Vec2(std::max(1.f, std::round(fit.pixelSize / 24.f))), size, t, shadow);
  quad(item, offset, size, t, item.color);
}

void GuiRenderer::quad(const DrawItem& item, Vec2 offset, Vec2 size, const Sprite& sprite,
                       Color color) {
  if (!vertices_.empty() && sprite.texture != batchTexture_) flush();
  batchTexture_ = sprite.texture;
  float turn = glm::radians(item.rotation), c = std::cos(turn), s = std::sin(turn);
  Vec2 origin(item.rect.x, item.rect.y);
  // Clockwise on a screen whose y grows downwards.
  auto corner = [&](float u, float v) {
    Vec2 local = offset + Vec2(u * size.x, v * size.y);
    // The item turns about its rect's top-left corner, and the offset turns with it, so a label
    // and its shadow stay together.
    Vec2 at = origin + Vec2(local.x * c - local.y * s, local.x * s + local.y * c);
    Vec2 uv = glm::mix(sprite.uvMin, sprite.uvMax, Vec2(u, v));
    vertices_.insert(vertices_.end(), {at.x, at.y, uv.x, uv.y, color.r, color.g, color.b, color.a});
  };
  for (auto [u, v] :
       {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}})
    corner(u, v);
}

void GuiRenderer::flush() {
  if (vertices_.empty()) return;
  gl_.glBindTexture(GL_TEXTURE_2D, batchTexture_);
  quads_.upload(vertices_.data(), vertices_.size(), true);
  quads_.draw(stats_);
  vertices_.clear();
}

}  // namespace eng::sdl
