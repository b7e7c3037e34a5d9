/*
 * Rasterises shapes by asking a distance function at each pixel centre, turning the answer into
 * coverage and blending the colour into a float buffer. paint() and shade() both end in blend(),
 * and image() rounds to bytes only at the end, so layers do not gather rounding errors. The free
 * functions supply the distances and the boxes that limit the work.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

Color Image::at(int x, int y) const {
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

Canvas::Canvas(int width, int height, Color fill)
    : width_(width),
      height_(height),
      pixels_(size_t(width) * height, Vec4(fill.r, fill.g, fill.b, fill.a)) {}

void Canvas::blend(size_t index, Color c, float coverage) {
  Vec4& dst = pixels_[index];
  float a = c.a * coverage;
  // Half-opaque paint over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75. When both are fully
  // clear the pixel is left alone, as the colour below is divided by this sum.
  float outA = a + dst.a * (1 - a);
  if (outA <= 0) return;
  Vec3 rgb = (Vec3(c.r, c.g, c.b) * a + Vec3(dst) * dst.a * (1 - a)) / outA;
  dst = Vec4(rgb, outA);
}

void Canvas::paint(const Rect& bounds, const Distance& shape,
                   const std::function<Color(Vec2)>& colorAt) {
  // Clipping to the canvas lets a shape hang over its sides without indexing outside the buffer.
  int x0 = std::max(0, int(std::floor(bounds.x))), y0 = std::max(0, int(std::floor(bounds.y)));
  int x1 = std::min(width_, int(std::ceil(bounds.x + bounds.width)) + 1);
  int y1 = std::min(height_, int(std::ceil(bounds.y + bounds.height)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vec2 p(x + 0.5f, y + 0.5f);
      // An edge through the pixel's centre gives 0.5; half a pixel further in gives 1, half a
      // pixel out gives 0.
      float coverage = std::clamp(0.5f - shape(p), 0.f, 1.f);
      if (coverage > 0) blend(size_t(y) * width_ + x, colorAt(p), coverage);
    }
  }
}

void Canvas::shade(const std::function<Color(Vec2)>& colorAt) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      blend(size_t(y) * width_ + x, colorAt({x + 0.5f, y + 0.5f}), 1);
}

Image Canvas::image() const {
  Image out{width_, height_, std::vector<uint8_t>(pixels_.size() * 4)};
  for (size_t i = 0; i < pixels_.size(); ++i)
    for (int k = 0; k < 4; ++k)
      out.rgba[i * 4 + k] = uint8_t(std::lround(std::clamp(pixels_[i][k], 0.f, 1.f) * 255));
  return out;
}

float circle(Vec2 p, Vec2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

float ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
  // Exact for a circle, short along the longer axis: with radii 20 and 10, a point 5 beyond the
  // long end gives 0.25 * 10 = 2.5.
  return (glm::length((p - centre) / radii) - 1) * std::min(radii.x, radii.y);
}

float box(Vec2 p, Vec2 centre, Vec2 half, float cornerRadius) {
  Vec2 q = glm::abs(p - centre) - half + Vec2(cornerRadius);
  // The first term measures outside the box shrunk by the corner radius, the second inside it;
  // subtracting the radius grows the box back with round corners.
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - cornerRadius;
}

float segment(Vec2 p, Vec2 a, Vec2 b, float thickness) {
  Vec2 ab = b - a;
  // The floor keeps a segment whose ends coincide from dividing by zero; t is then 0 and the shape
  // is a dot.
  float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
  return glm::length(p - (a + ab * t)) - thickness / 2;
}

float polygon(Vec2 p, const std::vector<Vec2>& corners) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    Vec2 a = corners[j], b = corners[i];
    nearest = std::min(nearest, segment(p, a, b, 0));
    // Even-odd rule: count the edges a ray to the right crosses.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
      inside = !inside;
  }
  return inside ? -nearest : nearest;
}

Rect bounds(const std::vector<Vec2>& points, float margin) {
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (Vec2 q : points) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  return {lo.x - margin, lo.y - margin, hi.x - lo.x + 2 * margin, hi.y - lo.y + 2 * margin};
}

Rect around(Vec2 centre, float radius) {
  // The extra pixel on each side leaves room for the soft edge.
  return {centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
}

}  // namespace eng
