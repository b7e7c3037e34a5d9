// Each gun is a handful of parts (outlines, rounded boxes, strokes) in the order they overlap,
// every part with a dark rim and a light-from-above fill.
#include "game/art/weapon_pictures.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace eng;

namespace {

// Paints four pictures from signed-distance shapes, negative inside, on a canvas of fixed size.
// Each store function makes its own Gun, adds parts from back to front and returns the finished
// image, so the pictures share nothing but constants. The helpers outline, block and stroke only
// work out a bounding rectangle and a distance function, then hand both to part, which does the
// painting. Coordinates are canvas pixels with y growing downwards, and a later call covers an
// earlier one.
constexpr int kWidth = 600, kHeight = 260;
// How far a fill is drawn in from the part's edge, in pixels, which is the width of rim left
// showing.
constexpr float kRim = 2.5f;

struct Finish {
  Color top, bottom;
};
const Finish kSteel{{0.5f, 0.52f, 0.56f, 1}, {0.2f, 0.21f, 0.23f, 1}};
const Finish kBlack{{0.3f, 0.31f, 0.33f, 1}, {0.1f, 0.1f, 0.11f, 1}};
const Finish kWood{{0.62f, 0.36f, 0.17f, 1}, {0.32f, 0.16f, 0.07f, 1}};
const Finish kOlive{{0.42f, 0.45f, 0.3f, 1}, {0.18f, 0.2f, 0.12f, 1}};
const Color kRimColor{0.04f, 0.04f, 0.05f, 1};

class Gun {
 public:
  Gun() : canvas_(kWidth, kHeight) {
    // A pool of light behind the gun.
    canvas_.shade([](Vec2 p) {
      // Distance from the middle as a fraction of a 300 by 125 ellipse: alpha is 0.3 at the
      // centre, 0.15 halfway out and 0 from the ellipse outwards. Without the clamp the corners,
      // where d is about 1.44, would get a negative alpha.
      float d = glm::length((p - Vec2(kWidth / 2.f, kHeight / 2.f)) / Vec2(300, 125));
      return Color{0.75f, 0.7f, 0.65f, 0.3f * std::clamp(1 - d, 0.f, 1.f)};
    });
  }

  // Paints the full shape in the rim colour, then the same shape shrunk by kRim in the finish, so
  // swapping the two calls would hide the fill. `where` must enclose the shape, as it bounds the
  // painting and sets the gradient.
  void part(const Rect& where, const Canvas::Distance& shape, const Finish& finish) {
    Rect grown{where.x - 2, where.y - 2, where.width + 4, where.height + 4};
    canvas_.paint(grown, shape, kRimColor);
    canvas_.paint(
        grown, [&](Vec2 p) { return shape(p) + kRim; },
        [&](Vec2 p) {
          // The gradient spans the part's own height, not the grown one: for a block from y 96 to
          // 112, y 104 gives t = 0.5. The max avoids dividing by zero on a flat part.
          float t = std::clamp((p.y - where.y) / std::max(where.height, 1.f), 0.f, 1.f);
          return mixed(finish, t);
        });
  }
  void outline(const std::vector<Vec2>& corners, const Finish& finish) {
    part(
        bounds(corners), [&](Vec2 p) { return polygon(p, corners); }, finish);
  }
  // A rounded box given by its corners (x0, y0) and (x1, y1).
  void block(float x0, float y0, float x1, float y1, const Finish& finish, float radius = 2) {
    // The corners must come in rising order, since the half size and the rectangle are plain
    // differences: (262, 96) to (588, 112) gives centre (425, 104) and half size (163, 8).
    Vec2 centre((x0 + x1) / 2, (y0 + y1) / 2), half((x1 - x0) / 2, (y1 - y0) / 2);
    part(
        {x0, y0, x1 - x0, y1 - y0}, [=](Vec2 p) { return box(p, centre, half, radius); }, finish);
  }
  void stroke(Vec2 a, Vec2 b, float thickness, const Finish& finish) {
    part(
        bounds({a, b}, thickness), [=](Vec2 p) { return segment(p, a, b, thickness); }, finish);
  }
  // The loop under the trigger.
  void triggerGuard(Vec2 centre, Vec2 radii) {
    canvas_.paint(
        bounds({centre - radii, centre + radii}, 4),
        [=](Vec2 p) {
          // The abs turns the ellipse into a band reaching 2.5 either side of its edge. The max
          // then cuts away what lies above the centre, where centre.y - p.y is positive, and
          // leaves the lower half as the loop.
          return std::max(std::abs(ellipse(p, centre, radii)) - 2.5f, centre.y - p.y);
        },
        kRimColor);
    stroke(centre + Vec2(-2, -2), centre + Vec2(4, radii.y * 0.6f), 3, kBlack);
  }
  // Dark notches across a part: grooves, vents, a rail's teeth.
  void notches(float x0, float x1, float step, float y0, float y1) {
    // Both ends count when the step lands on them, and the step must be above zero or the loop
    // never ends. From 345 to 425 by 12 gives seven notches, the last at 417.
    for (float x = x0; x <= x1; x += step)
      canvas_.paint(
          [=](Vec2 p) {
            return segment(p, {x, y0}, {x, y1}, 2.5f);
          },
          {0.05f, 0.03f, 0.02f, 0.8f});
  }
  Image image() const { return canvas_.image(); }

 private:
  // Alpha is fixed at 1 whatever the finish holds, so parts fully hide what they overlap.
  static Color mixed(const Finish& f, float t) {
    return {f.top.r + (f.bottom.r - f.top.r) * t, f.top.g + (f.bottom.g - f.top.g) * t,
            f.top.b + (f.bottom.b - f.top.b) * t, 1};
  }

  Canvas canvas_;
};

}  // namespace

Image storeShotgun() {
  Gun g;
  g.outline({{18, 122}, {150, 100}, {170, 100}, {170, 142}, {150, 150}, {34, 192}, {14, 186}},
            kWood);
  g.triggerGuard({218, 146}, {20, 14});
  g.outline({{165, 94}, {268, 94}, {268, 136}, {232, 142}, {165, 142}}, kSteel);
  g.block(262, 96, 588, 112, kSteel, 3);
  g.block(262, 115, 522, 129, kBlack, 4);
  g.block(330, 110, 438, 140, kWood, 7);
  // Notches have no rim or fill of their own, so they must follow the block they mark; y 115 to
  // 135 keeps them inside its 110 to 140.
  g.notches(345, 425, 12, 115, 135);
  g.block(576, 88, 584, 97, kSteel, 2);
  return g.image();
}

Image storeAk47() {
  Gun g;
  g.outline({{14, 112}, {162, 104}, {162, 132}, {32, 178}, {14, 174}}, kWood);
  g.outline({{205, 130}, {234, 130}, {224, 188}, {196, 184}}, kWood);
  g.triggerGuard({248, 136}, {16, 12});
  g.outline({{160, 98}, {300, 94}, {322, 98}, {322, 134}, {160, 134}}, kSteel);
  g.outline({{268, 132}, {306, 132}, {320, 170}, {338, 212}, {306, 226}, {288, 186}}, kBlack);
  g.block(320, 94, 452, 104, kSteel, 3);
  g.block(320, 103, 424, 130, kWood, 8);
  g.notches(335, 410, 15, 108, 126);
  g.block(420, 108, 580, 117, kSteel, 2);
  g.outline({{538, 109}, {547, 90}, {555, 90}, {561, 109}}, kSteel);
  g.block(570, 104, 592, 120, kBlack, 3);
  g.block(326, 88, 342, 96, kSteel, 2);
  return g.image();
}

Image storeM4() {
  Gun g;
  g.block(96, 108, 178, 122, kBlack, 3);
  g.outline({{20, 98}, {96, 98}, {112, 106}, {112, 130}, {96, 152}, {20, 152}}, kBlack);
  g.outline({{216, 130}, {242, 130}, {232, 188}, {206, 184}}, kBlack);
  g.triggerGuard({256, 136}, {16, 12});
  g.outline({{268, 132}, {302, 132}, {306, 202}, {274, 208}}, kSteel);
  g.block(170, 96, 334, 134, kSteel, 3);
  g.block(190, 80, 304, 96, kBlack, 2);
  g.notches(196, 298, 9, 80, 88);
  g.block(332, 100, 454, 130, kBlack, 6);
  // Five vents, at x 348, 371, 394, 417 and 440. Each is 10 high with a radius of 5, so its ends
  // are fully round.
  for (float x = 348; x <= 440; x += 23)
    g.block(x, 110, x + 12, 120, {{0.06f, 0.06f, 0.07f, 1}, {0.02f, 0.02f, 0.02f, 1}}, 5);
  g.outline({{430, 100}, {444, 70}, {454, 70}, {462, 100}}, kBlack);
  g.block(452, 110, 576, 118, kSteel, 2);
  g.block(566, 106, 592, 122, kBlack, 3);
  return g.image();
}

Image storeSniper() {
  Gun g;
  g.outline(
      {{14, 100}, {62, 94}, {184, 110}, {218, 110}, {218, 142}, {152, 152}, {62, 176}, {14, 172}},
      kOlive);
  g.outline({{70, 96}, {150, 92}, {160, 104}, {74, 106}}, kOlive);
  g.triggerGuard({238, 144}, {18, 12});
  g.block(200, 104, 324, 134, kSteel, 4);
  g.outline({{320, 106}, {590, 111}, {590, 119}, {320, 126}}, kSteel);
  g.stroke({462, 122}, {440, 206}, 6, kBlack);
  g.stroke({466, 122}, {490, 206}, 6, kBlack);
  g.block(228, 84, 246, 106, kBlack, 2);
  g.block(334, 84, 352, 106, kBlack, 2);
  // Painted after the two mounts, so the tube covers their top 2 pixels and they seem to hold it
  // from below.
  g.block(210, 70, 380, 86, kBlack, 6);
  g.block(184, 64, 222, 92, kBlack, 6);
  g.block(366, 58, 424, 98, kBlack, 8);
  g.block(282, 56, 300, 72, kBlack, 2);
  g.stroke({262, 118}, {276, 148}, 6, kSteel);
  // Calls part directly because no helper makes circles; the rectangle leaves 1 pixel round the
  // radius of 8.
  g.part(
      {268, 142, 18, 18},
      [](Vec2 p) {
        return circle(p, {277, 151}, 8);
      },
      kSteel);
  return g.image();
}

}  // namespace game
