// A small software canvas for pictures drawn in code: shapes given by signed distance (in
// pixels, negative inside), painted with a one-pixel soft edge over straight-alpha RGBA.
//
//   Image            width, height and RGBA bytes, top row first
//   Canvas::paint    covers the pixels of a shape inside a bounding box with a colour (or a
//                    colour per pixel)
//   Canvas::shade    sets the colour of every pixel from a function of its centre
//   circle, ellipse, box, segment, polygon   the distance functions the pictures are made of
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  Color at(int x, int y) const;
};

class Canvas {
 public:
  using Distance = std::function<float(Vec2)>;

  Canvas(int width, int height, Color fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  // Blends `color` over every pixel of `bounds` (x, y, w, h) in proportion to how much of the
  // pixel lies inside the shape.
  void paint(const Rect& bounds, const Distance& shape, Color color) {
    paint(bounds, shape, [color](Vec2) { return color; });
  }
  // The same with a colour that varies over the shape (a gradient fill).
  void paint(const Rect& bounds, const Distance& shape, const std::function<Color(Vec2)>& colorAt);
  void paint(const Distance& shape, Color color) {
    paint({0, 0, float(width_), float(height_)}, shape, color);
  }
  // Blends a colour per pixel over the whole canvas (a gradient, a glow).
  void shade(const std::function<Color(Vec2)>& colorAt);
  Image image() const;

 private:
  void blend(size_t index, Color c, float coverage);

  int width_, height_;
  std::vector<Vec4> pixels_;
};

float circle(Vec2 p, Vec2 centre, float radius);
// Good enough near the edge, which is all the soft edge needs.
float ellipse(Vec2 p, Vec2 centre, Vec2 radii);
float box(Vec2 p, Vec2 centre, Vec2 half, float cornerRadius = 0);
float segment(Vec2 p, Vec2 a, Vec2 b, float thickness);
// A closed outline, its corners in order (either way round); self-crossings count by parity.
float polygon(Vec2 p, const std::vector<Vec2>& corners);
// The bounding box of a set of points, grown by `margin`, for paint().
Rect bounds(const std::vector<Vec2>& points, float margin = 1);
// The bounding box of a circle, for paint().
Rect around(Vec2 centre, float radius);

}  // namespace eng
