/*
 * Turns each draw item into textured, tinted quads drawn through one shader and one small mesh
 * that is refilled for every quad. draw() sets the blending, shader and texture unit once, then
 * hands each item to drawImage() or drawLabel(), which both end in quad(). Those helpers rely on
 * that state and set only the tint and the texture themselves. Pictures come from textures_ and
 * labels from the text cache, so only the first use of either pays for making it.
 */
#include "engine/platform/sdl/gui_renderer.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace eng::sdl {

namespace {

// Positions arrive in pixels from the top-left with y downwards and leave in clip space with y
// upwards: on an 800 x 600 screen, (400, 150) becomes (0, 0.5).
const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Medium precision for the colour, which ends as 8 bits a channel; high for the texture
// coordinate, which must tell apart the texels of a label two thousand pixels wide (a 16-bit
// float near 1.0 steps by 1/2048).
const char* const kFragment = R"(
precision mediump float;
in highp vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uTint; }
)";

constexpr size_t kLabelCapacity = 256;

}  // namespace

// The mesh's {2, 2} is the position and texture coordinate that quad() writes and kVertex reads.
// labels_ is built from text_, so text_ must stay declared before it in the class.
GuiRenderer::GuiRenderer(const GlApi& gl, const DataReader& data, const PictureBook& pictures,
                         Log& log, RenderStats& stats)
    : gl_(gl),
      pictures_(pictures),
      log_(log),
      stats_(stats),
      shader_(gl, kVertex, kFragment),
      quad_(gl, {2, 2}),
      placeholder_(gl, Canvas(4, 4, {0.55f, 0.55f, 0.55f, 1}).image()),
      text_(data),
      labels_(gl, text_, kLabelCapacity) {
  screen_ = shader_.uniform("uScreen");
  tint_ = shader_.uniform("uTint");
  sampler_ = shader_.uniform("uTexture");
}

// The reference stays good while other names are added, since a std::map does not move its
// elements, but dropCaches() ends it.
const GlTexture& GuiRenderer::texture(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  if (unknown_.count(name)) return placeholder_;
  std::optional<Image> image = pictures_.make(name);
  if (!image) {
    // Remembered so that later frames neither ask the book nor log again; dropCaches() leaves this
    // set alone.
    unknown_.insert(name);
    log_.error("no texture named '" + name + "'; drawing a grey stand-in");
    return placeholder_;
  }
  return textures_.emplace(name, GlTexture(gl_, *image)).first->second;
}

void GuiRenderer::dropCaches() {
  textures_.clear();
  labels_.clear();
}

void GuiRenderer::draw(const std::vector<DrawItem>& items, Vec2 screen) {
  // With no depth test, the list order alone decides what covers what.
  gl_.glDisable(GL_DEPTH_TEST);
  gl_.glEnable(GL_BLEND);
  // Alpha has its own source factor of one so that blending over an opaque pixel leaves it opaque:
  // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
  gl_.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.use();
  gl_.glUniform2fv(screen_, 1, glm::value_ptr(screen));
  gl_.glActiveTexture(GL_TEXTURE0);
  gl_.glUniform1i(sampler_, 0);
  for (const DrawItem& item : items) {
    if (item.kind == DrawItem::Kind::Image)
      drawImage(item);
    else
      drawLabel(item);
  }
  gl_.glDisable(GL_BLEND);
}

void GuiRenderer::drawImage(const DrawItem& item) {
  quad(item, {0, 0}, {item.rect.width, item.rect.height}, texture(item.image));
}

void GuiRenderer::drawLabel(const DrawItem& item) {
  TextRenderer::Fit fit =
      text_.fit(item.text, int(std::lround(item.fontSize)), {item.rect.width, item.rect.height});
  const GlTexture& t = labels_.get(item.text, fit.pixelSize, fit.wrapWidth, item.align);
  if (t.width() == 0) return;
  Vec2 size(t.width(), t.height()), room(item.rect.width, item.rect.height);
  // A label 60 wide in a rect 100 wide moves by 20 when centred and by 40 when right-aligned. One
  // larger than its rect gets a negative offset, so it sticks out evenly on both sides or to the
  // left.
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
  // The sum is rounded, not the offset alone, because the rect may itself start between pixels:
  // corner 10.4 and offset 20.3 make 30.7, so the offset becomes 20.6 and the label starts at 31.
  if (item.rotation == 0) offset = glm::round(corner + offset) - corner;
  // A soft drop shadow keeps text readable over any picture.
  DrawItem shadow = item;
  // The tint multiplies the texture, so black keeps only the glyphs' alpha. Scaling the item's own
  // alpha makes the shadow fade along with its label.
  shadow.color = {0, 0, 0, item.color.a * 0.6f};
  // Drawn first so that the text covers it, shifted right and down by a 24th of the text size but
  // at least one pixel: 1 at size 10, 2 at size 48. The shift is turned with the label.
  quad(shadow, offset + Vec2(std::max(1.f, std::round(fit.pixelSize / 24.f))), size, t);
  quad(item, offset, size, t);
}

void GuiRenderer::quad(const DrawItem& item, Vec2 offset, Vec2 size, const GlTexture& texture) {
  float turn = glm::radians(item.rotation), c = std::cos(turn), s = std::sin(turn);
  Vec2 origin(item.rect.x, item.rect.y);
  // Clockwise on a screen whose y grows downwards.
  auto at = [&](float u, float v) {
    // The offset is added before turning, so everything turns about the rect's top-left: at 90
    // degrees a point 10 to the right ends up 10 below.
    Vec2 local = offset + Vec2(u * size.x, v * size.y);
    return origin + Vec2(local.x * c - local.y * s, local.x * s + local.y * c);
  };
  Vec2 p00 = at(0, 0), p10 = at(1, 0), p11 = at(1, 1), p01 = at(0, 1);
  const float vertices[] = {p00.x, p00.y, 0, 0, p10.x, p10.y, 1, 0, p11.x, p11.y, 1, 1,
                            p00.x, p00.y, 0, 0, p11.x, p11.y, 1, 1, p01.x, p01.y, 0, 1};
  float tint[4] = {item.color.r, item.color.g, item.color.b, item.color.a};
  gl_.glUniform4fv(tint_, 1, tint);
  gl_.glBindTexture(GL_TEXTURE_2D, texture.id());
  quad_.upload(vertices, std::size(vertices), true);
  quad_.draw(stats_);
}

}  // namespace eng::sdl
