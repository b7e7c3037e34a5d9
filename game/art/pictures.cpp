#include "game/art/pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/weapon_pictures.h"

namespace game {

using namespace eng;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kClear{0, 0, 0, 0};
const Color kSilhouette{0.02f, 0.0f, 0.0f, 1};

// A repeatable sequence, so the same picture comes out every run.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return float(state_ >> 8) / float(1u << 24);
  }
  float between(float a, float b) { return a + (b - a) * next(); }

 private:
  uint32_t state_;
};

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color withAlpha(Color c, float a) {
  return {c.r, c.g, c.b, a};
}

Image flat(Color c) {
  return Canvas(4, 4, c).image();
}

// A rounded panel with a border: the look of every button and dialog.
Image framedPanel(int w, int h, float radius, float border, Color top, Color bottom, Color edge) {
  Canvas c(w, h);
  Vec2 centre(w / 2.f, h / 2.f), half(w / 2.f - 1, h / 2.f - 1);
  Rect all{0, 0, float(w), float(h)};
  c.paint(
      all, [&](Vec2 p) { return box(p, centre, half, radius); }, edge);
  c.paint(
      all, [&](Vec2 p) { return box(p, centre, half - Vec2(border), radius - border / 2); },
      [&](Vec2 p) { return mix(top, bottom, p.y / h); });
  // A faint gloss along the top, inside the border.
  c.paint(
      [&](Vec2 p) {
        return segment(p, {radius, border * 2}, {w - radius, border * 2}, 2);
      },
      {1, 1, 1, 0.15f});
  return c.image();
}

Image button() {
  return framedPanel(256, 96, 22, 5, {0.22f, 0.06f, 0.05f, 1}, {0.09f, 0.02f, 0.02f, 0.95f},
                     {0.78f, 0.14f, 0.1f, 1});
}

Image panel() {
  return framedPanel(512, 384, 28, 6, {0.09f, 0.08f, 0.09f, 1}, {0.04f, 0.04f, 0.05f, 0.94f},
                     {0.45f, 0.07f, 0.06f, 1});
}

Image disc(int size, Color fill, Color ring, float ringWidth) {
  Canvas c(size, size);
  Vec2 m(size / 2.f);
  float r = size / 2.f - 1;
  c.paint([&](Vec2 p) { return circle(p, m, r); }, ring);
  c.paint([&](Vec2 p) { return circle(p, m, r - ringWidth); }, fill);
  return c.image();
}

// The touch button held down: lit from inside, its ring brighter.
Image roundButtonPressed() {
  Canvas c(128, 128);
  Vec2 m(64, 64);
  c.paint([&](Vec2 p) { return circle(p, m, 63); }, {1, 0.62f, 0.5f, 1});
  c.paint(
      around(m, 56), [&](Vec2 p) { return circle(p, m, 56); },
      [&](Vec2 p) {
        float t = glm::length(p - m) / 56;
        return mix({0.95f, 0.3f, 0.18f, 0.95f}, {0.55f, 0.06f, 0.04f, 0.9f}, t * t);
      });
  return c.image();
}

// A thin track across the middle of a slider as tall as a thumb: the rest of its height is
// there to be touched, not seen.
Image sliderTrack() {
  Canvas c(256, 88);
  c.paint([](Vec2 p) { return box(p, {128, 44}, {126, 7}, 7); }, {0.6f, 0.12f, 0.1f, 1});
  c.paint([](Vec2 p) { return box(p, {128, 44}, {123, 4}, 4); }, {0.08f, 0.05f, 0.05f, 1});
  return c.image();
}

Image radar() {
  Canvas c(256, 256);
  Vec2 m(128, 128);
  c.paint([&](Vec2 p) { return circle(p, m, 126); }, {0.02f, 0.12f, 0.05f, 0.7f});
  for (float r : {124.f, 84.f, 44.f})
    c.paint([&](Vec2 p) { return std::abs(circle(p, m, r)) - 1.2f; }, {0.3f, 0.9f, 0.4f, 0.8f});
  c.paint([&](Vec2 p) { return segment(p, {128, 4}, {128, 252}, 1.5f); }, {0.3f, 0.9f, 0.4f, 0.5f});
  c.paint([&](Vec2 p) { return segment(p, {4, 128}, {252, 128}, 1.5f); }, {0.3f, 0.9f, 0.4f, 0.5f});
  return c.image();
}

// The radar's compass: a ring with its eight points and a needle whose red end points north
// (up), drawn over the radar's middle and turned with the player.
Image radarCompass() {
  Canvas c(128, 128);
  Vec2 m(64, 64);
  Color ring{0.85f, 1, 0.88f, 0.8f};
  c.paint([&](Vec2 p) { return std::abs(circle(p, m, 52)) - 1.5f; }, ring);
  for (int i = 0; i < 8; ++i) {
    float a = i * kPi / 4;
    Vec2 d(std::sin(a), -std::cos(a));
    float inner = i % 2 == 0 ? 40.f : 46.f;
    c.paint([&](Vec2 p) { return segment(p, m + d * inner, m + d * 58.f, i % 2 ? 2.f : 3.5f); },
            ring);
  }
  c.paint(
      [&](Vec2 p) {
        return polygon(p, {{64, 14}, {74, 64}, {54, 64}});
      },
      {0.95f, 0.15f, 0.1f, 1});
  c.paint(
      [&](Vec2 p) {
        return polygon(p, {{54, 64}, {74, 64}, {64, 114}});
      },
      {0.92f, 0.92f, 0.9f, 1});
  c.paint([&](Vec2 p) { return circle(p, m, 5); }, {0.15f, 0.15f, 0.15f, 1});
  return c.image();
}

// Strokes on a square canvas, each along one of `directions` from `inner` to `outer` pixels
// (per axis) off the middle.
void strokesFromMiddle(Canvas& c, std::initializer_list<Vec2> directions, float inner, float outer,
                       float width, Color color) {
  Vec2 m(c.width() / 2.0f, c.height() / 2.0f);
  for (Vec2 d : directions)
    c.paint([&](Vec2 p) { return segment(p, m + d * inner, m + d * outer, width); }, color);
}

Image crosshair() {
  Canvas c(64, 64);
  Color white{1, 1, 1, 0.9f};
  strokesFromMiddle(c, {{0, 1}, {0, -1}, {1, 0}, {-1, 0}}, 8, 28, 3, white);
  c.paint([](Vec2 p) { return circle(p, {32, 32}, 2); }, white);
  return c.image();
}

// An arrowhead pointing up, white with a dark rim so it reads over sky and wall alike: what
// the objective markers point with (tinted per kind of target).
Image objectiveMarker() {
  Canvas c(64, 64);
  auto arrow = [](Vec2 p) {
    return std::min(segment(p, {32, 10}, {10, 46}, 6), segment(p, {32, 10}, {54, 46}, 6));
  };
  c.paint([&](Vec2 p) { return arrow(p) - 3; }, {0.05f, 0.05f, 0.05f, 0.8f});
  c.paint(arrow, {1, 1, 1, 1});
  return c.image();
}

// The crosshair's marks turned by 45 degrees: they stand in the gaps between its lines.
Image hitMarker() {
  Canvas c(64, 64);
  strokesFromMiddle(c, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}, 8, 24, 3.5f, {1, 1, 1, 0.95f});
  return c.image();
}

// A screen-filling haze in `tint`: clear out to `clear` of the way from the middle to the
// edges, then rising over `fade` to the tint's alpha as `shape` (0 to 1) gives.
Image vignette(Color tint, float clear, float fade, float (*shape)(float)) {
  Canvas c(256, 160);
  c.shade([&](Vec2 p) {
    Vec2 d = (p - Vec2(128, 80)) / Vec2(128, 80);
    float edge = std::clamp((glm::length(d) - clear) / fade, 0.f, 1.f);
    return withAlpha(tint, tint.a * shape(edge));
  });
  return c.image();
}

// The frame of a meter: a light rounded outline, clear inside, laid over the meter's fill.
Image gaugeFrame() {
  Canvas c(256, 32);
  c.paint(
      [](Vec2 p) {
        return std::abs(box(p, {128, 16}, {126, 14}, 6)) - 1.5f;
      },
      {0.95f, 0.9f, 0.85f, 0.9f});
  return c.image();
}

// An arc bulging upward, brightest in its middle: the side of the crosshair a blow came from.
Image damageArc() {
  Canvas c(256, 64);
  const Vec2 centre(128, 300);
  c.shade([&](Vec2 p) {
    float ring = std::abs(glm::length(p - centre) - 270) / 14;
    float across = std::abs(p.x - 128) / 118;
    float a = std::clamp(1 - ring, 0.f, 1.f) * std::clamp(1 - across * across, 0.f, 1.f);
    return Color{0.9f, 0.06f, 0.04f, 0.9f * a};
  });
  return c.image();
}

// A telescopic sight's view: a clear lens with a fine cross, thick posts from the rim and a
// dark ring, on black.
Image scope() {
  const int size = 512;
  Canvas c(size, size);
  const Vec2 m(size / 2.f);
  const float lens = 244;
  c.paint([&](Vec2 p) { return -circle(p, m, lens); }, {0, 0, 0, 1});
  // Darkening towards the rim, as a real lens does.
  c.shade([&](Vec2 p) {
    float edge = std::clamp((glm::length(p - m) - lens * 0.8f) / (lens * 0.2f), 0.f, 1.f);
    return Color{0, 0, 0, edge * edge * 0.6f};
  });
  const Color ink{0, 0, 0, 0.95f};
  strokesFromMiddle(c, {{0, 1}, {0, -1}, {1, 0}, {-1, 0}}, 0, lens, 1.2f, ink);
  strokesFromMiddle(c, {{0, 1}, {1, 0}, {-1, 0}}, 96, lens, 7, ink);
  c.paint([&](Vec2 p) { return circle(p, m, 2.5f); }, {0.9f, 0.1f, 0.05f, 1});
  return c.image();
}

// The edges of the view darkened while zoomed without a scope.
Image zoomVignette() {
  return vignette({0, 0, 0, 0.75f}, 0.6f, 0.55f, [](float edge) { return edge; });
}

// Laid over a control that is still shut (a locked level's button): an opaque dark tile that
// hides whatever the control shows, for a padlock to sit on.
Image lockTile() {
  Canvas c(150, 150);
  Vec2 m(75, 75);
  c.paint([&](Vec2 p) { return box(p, m, {74, 74}, 18); }, {0.35f, 0.33f, 0.3f, 1});
  c.paint(
      {0, 0, 150, 150},
      [&](Vec2 p) {
        return box(p, m, {70, 70}, 15);
      },
      [](Vec2 p) {
        return mix({0.12f, 0.11f, 0.11f, 1}, {0.05f, 0.05f, 0.05f, 1}, p.y / 150);
      });
  return c.image();
}

Image lock() {
  Canvas c(128, 128);
  Color metal{0.75f, 0.72f, 0.65f, 1};
  c.paint([](Vec2 p) { return std::abs(circle(p, {64, 52}, 26)) - 7; }, metal);
  c.paint([](Vec2 p) { return box(p, {64, 84}, {40, 30}, 8); }, metal);
  c.paint(
      [](Vec2 p) {
        return std::min(circle(p, {64, 78}, 8), segment(p, {64, 80}, {64, 98}, 6));
      },
      {0.1f, 0.08f, 0.06f, 1});
  return c.image();
}

Image note() {
  Canvas c(128, 160);
  c.paint([](Vec2 p) { return box(p, {64, 80}, {56, 74}, 4); }, {0.92f, 0.88f, 0.74f, 1});
  for (int line = 0; line < 7; ++line) {
    float y = 36 + line * 16.f;
    c.paint(
        [&](Vec2 p) {
          return segment(p, {24, y}, {line == 6 ? 70.f : 104.f, y}, 2.5f);
        },
        {0.25f, 0.2f, 0.2f, 0.8f});
  }
  return c.image();
}

Image health() {
  Canvas c(128, 128);
  c.paint([](Vec2 p) { return box(p, {64, 64}, {60, 60}, 14); }, {0.95f, 0.95f, 0.95f, 1});
  c.paint(
      [](Vec2 p) {
        return std::min(box(p, {64, 64}, {14, 42}), box(p, {64, 64}, {42, 14}));
      },
      {0.85f, 0.08f, 0.08f, 1});
  return c.image();
}

// A red vignette for taking damage: clear in the middle, blood at the edges.
Image blood() {
  return vignette({0.5f, 0.0f, 0.0f, 1}, 0.55f, 0.6f, [](float edge) { return edge * edge; });
}

Image zombieFace() {
  Canvas c(512, 512);
  const Color skin{0.47f, 0.58f, 0.36f, 1}, skinDark{0.24f, 0.32f, 0.18f, 1};
  const Color socket{0.08f, 0.06f, 0.05f, 1}, gore{0.45f, 0.02f, 0.02f, 1};
  c.paint([](Vec2 p) { return box(p, {256, 470}, {78, 60}, 20); }, skinDark);
  for (float x : {92.f, 420.f})
    c.paint([&](Vec2 p) { return ellipse(p, {x, 265}, {26, 46}); }, skinDark);
  // The skull, lit from the upper left.
  c.paint(
      {60, 30, 400, 430},
      [](Vec2 p) {
        return ellipse(p, {256, 245}, {172, 205});
      },
      skin);
  c.shade([&](Vec2 p) {
    float inside = ellipse(p, {256, 245}, {172, 205});
    if (inside > 0) return kClear;
    float shade = std::clamp(glm::length((p - Vec2(215, 190)) / Vec2(230, 260)), 0.f, 1.f);
    return withAlpha(skinDark, shade * shade * 0.9f);
  });
  // Patchy hair on the crown, inside the skull's outline, with a ragged edge.
  c.paint({60, 30, 400, 200},
          [](Vec2 p) {
            float hair = ellipse(p, {250, 92}, {165, 78}) + 6 * std::sin(p.x / 9);
            return std::max(
                {hair, ellipse(p, {256, 245}, {172, 205}), -ellipse(p, {305, 150}, {55, 38})});
          },
          {0.1f, 0.09f, 0.07f, 0.95f});
  // Sunken sockets with glowing eyes.
  for (float x : {183.f, 329.f}) {
    c.paint([&](Vec2 p) { return ellipse(p, {x, 222}, {54, 40}); }, socket);
    c.paint(around({x + 4, 226}, 30),
            [&](Vec2 p) {
              return circle(p, {x + 4, 226}, 26);
            },
            {1, 0.2f, 0.05f, 0.35f});
    c.paint(around({x + 4, 226}, 15),
            [&](Vec2 p) {
              return circle(p, {x + 4, 226}, 13);
            },
            {1, 0.35f, 0.1f, 1});
    c.paint(around({x + 4, 226}, 6),
            [&](Vec2 p) {
              return circle(p, {x + 4, 226}, 5);
            },
            {1, 0.9f, 0.6f, 1});
  }
  c.paint([](Vec2 p) { return segment(p, {128, 168}, {228, 196}, 16); }, socket);
  c.paint([](Vec2 p) { return segment(p, {384, 168}, {284, 196}, 16); }, socket);
  for (float x : {241.f, 271.f})
    c.paint([&](Vec2 p) { return ellipse(p, {x, 304}, {9, 13}); }, socket);
  // A gaping mouth with broken teeth.
  c.paint([](Vec2 p) { return ellipse(p, {256, 385}, {100, 48}); }, {0.14f, 0.02f, 0.02f, 1});
  Dice dice(7);
  for (int i = 0; i < 9; ++i) {
    float x = 178 + i * 19.5f, len = dice.between(14, 30);
    c.paint(
        [&](Vec2 p) {
          return box(p, {x, 348 + len / 2}, {6.5f, len / 2}, 3);
        },
        {0.86f, 0.8f, 0.58f, 1});
  }
  for (int i = 0; i < 7; ++i) {
    float x = 197 + i * 19.5f, len = dice.between(10, 22);
    c.paint(
        [&](Vec2 p) {
          return box(p, {x, 424 - len / 2}, {6, len / 2}, 3);
        },
        {0.8f, 0.74f, 0.5f, 1});
  }
  // A stitched scar and blood running from the mouth.
  c.paint([](Vec2 p) { return segment(p, {150, 150}, {120, 300}, 7); }, {0.35f, 0.08f, 0.07f, 1});
  for (int i = 0; i < 6; ++i) {
    Vec2 m = Vec2(150, 150) + (Vec2(120, 300) - Vec2(150, 150)) * ((i + 0.5f) / 6);
    c.paint([&](Vec2 p) { return segment(p, m + Vec2(-12, -3), m + Vec2(12, 3), 3); },
            {0.1f, 0.08f, 0.06f, 1});
  }
  // Copies of the bindings: clang 14, the sanitizer build's compiler, cannot capture them.
  for (auto [x, len] : {std::pair{170.f, 90.f}, {205.f, 55.f}, {300.f, 75.f}, {338.f, 110.f}})
    c.paint(
        [x = x, len = len](Vec2 p) {
          return std::min(segment(p, {x, 400}, {x + 3, 400 + len}, 9),
                          circle(p, {x + 3, 400 + len}, 7));
        },
        gore);
  return c.image();
}

Image brokenGlass() {
  const int w = 1024, h = 640;
  Canvas c(w, h, {0.7f, 0.8f, 0.9f, 0.06f});
  const Vec2 hit(600, 290);
  const Color crack{0.92f, 0.96f, 1, 0.9f};
  Dice dice(42);
  constexpr int kRays = 16;
  std::vector<std::vector<Vec2>> rays(kRays);
  for (int r = 0; r < kRays; ++r) {
    float angle = 2 * kPi * (r + dice.between(-0.3f, 0.3f)) / kRays;
    Vec2 p = hit;
    rays[r].push_back(p);
    for (int step = 0; step < 7; ++step) {
      angle += dice.between(-0.25f, 0.25f);
      p += Vec2(std::cos(angle), std::sin(angle)) * dice.between(60, 140);
      rays[r].push_back(p);
    }
  }
  auto line = [&](Vec2 a, Vec2 b, float thickness) {
    Rect bounds{std::min(a.x, b.x) - 4, std::min(a.y, b.y) - 4, std::abs(a.x - b.x) + 8,
                std::abs(a.y - b.y) + 8};
    c.paint(
        bounds, [&](Vec2 p) { return segment(p, a, b, thickness); }, crack);
  };
  for (const auto& ray : rays)
    for (size_t i = 1; i < ray.size(); ++i)
      line(ray[i - 1], ray[i], std::max(1.2f, 4.5f - i * 0.6f));
  // The web: rings of short cracks joining neighbouring rays near the impact.
  for (size_t ring = 1; ring <= 3; ++ring)
    for (int r = 0; r < kRays; ++r)
      if (dice.next() < 0.8f) line(rays[r][ring], rays[(r + 1) % kRays][ring], 1.6f);
  c.paint(around(hit, 40), [&](Vec2 p) { return circle(p, hit, 22); }, {1, 1, 1, 0.55f});
  return c.image();
}

// One shambling figure in black: head, body, arms reaching forward, legs mid-stride.
void silhouette(Canvas& c, Vec2 feet, float height, float facing) {
  float u = height / 10;
  Vec2 hip = feet + Vec2(0, -5 * u), neck = hip + Vec2(facing * 0.8f * u, -3.4f * u);
  auto limb = [&](Vec2 a, Vec2 b, float t) {
    c.paint(
        {std::min(a.x, b.x) - t, std::min(a.y, b.y) - t, std::abs(a.x - b.x) + 2 * t,
         std::abs(a.y - b.y) + 2 * t},
        [&](Vec2 p) { return segment(p, a, b, t); }, kSilhouette);
  };
  limb(hip, neck, 1.6f * u);
  c.paint(
      around(neck + Vec2(facing * 0.5f * u, -1.1f * u), u),
      [&](Vec2 p) { return circle(p, neck + Vec2(facing * 0.5f * u, -1.1f * u), 0.85f * u); },
      kSilhouette);
  Vec2 shoulder = neck + Vec2(0, 0.5f * u);
  limb(shoulder, shoulder + Vec2(facing * 3.2f * u, 0.3f * u), 0.55f * u);
  limb(shoulder, shoulder + Vec2(facing * 2.8f * u, 1.0f * u), 0.55f * u);
  limb(hip, feet + Vec2(facing * 1.6f * u, 0), 0.7f * u);
  limb(hip, feet + Vec2(-facing * 1.2f * u, 0), 0.7f * u);
}

void deadTree(Canvas& c, Vec2 root, float height) {
  Dice dice(3);
  struct Branch {
    Vec2 from;
    float angle, length, thickness;
  };
  std::vector<Branch> todo{{root, -kPi / 2, height * 0.4f, height * 0.05f}};
  while (!todo.empty()) {
    Branch b = todo.back();
    todo.pop_back();
    Vec2 to = b.from + Vec2(std::cos(b.angle), std::sin(b.angle)) * b.length;
    c.paint(
        {std::min(b.from.x, to.x) - b.thickness, std::min(b.from.y, to.y) - b.thickness,
         std::abs(b.from.x - to.x) + 2 * b.thickness, std::abs(b.from.y - to.y) + 2 * b.thickness},
        [&](Vec2 p) { return segment(p, b.from, to, b.thickness); }, kSilhouette);
    if (b.thickness < 2) continue;
    for (float turn : {-0.5f, 0.45f})
      todo.push_back(
          {to, b.angle + turn + dice.between(-0.2f, 0.2f), b.length * 0.68f, b.thickness * 0.62f});
  }
}

Image menuBackground() {
  const int w = 1024, h = 640;
  Canvas c(w, h);
  // A dark sky that burns red towards the horizon.
  c.shade([&](Vec2 p) {
    float t = p.y / h;
    Color top{0.07f, 0.0f, 0.01f, 1}, glow{0.42f, 0.05f, 0.03f, 1};
    return mix(top, glow, std::pow(t / 0.8f, 1.6f));
  });
  const Vec2 moon(885, 250);
  c.shade([&](Vec2 p) {
    float d = glm::length(p - moon);
    return Color{0.9f, 0.35f, 0.2f, 0.35f * std::exp(-std::max(0.f, d - 60) / 70)};
  });
  c.paint(around(moon, 62), [&](Vec2 p) { return circle(p, moon, 60); }, {0.95f, 0.8f, 0.65f, 1});
  c.paint(around(moon, 62), [&](Vec2 p) { return circle(p, moon + Vec2(18, -10), 14); },
          {0.8f, 0.62f, 0.5f, 0.6f});
  // Rolling ground, a dead tree, and the horde.
  c.paint(
      {0, 470, float(w), float(h - 470)},
      [&](Vec2 p) { return 545 + 18 * std::sin(p.x / 95) + 9 * std::sin(p.x / 31) - p.y; },
      kSilhouette);
  deadTree(c, {130, 560}, 420);
  Dice dice(11);
  for (int i = 0; i < 7; ++i) {
    float x = 240 + i * 110 + dice.between(-30, 30);
    float height = dice.between(90, 150);
    silhouette(c, {x, 560 + dice.between(0, 50)}, height, i % 3 == 0 ? 1.f : -1.f);
  }
  // Mist over the ground.
  c.shade([&](Vec2 p) {
    float band = std::exp(-std::pow((p.y - 555) / 35, 2.f));
    return Color{0.35f, 0.08f, 0.06f, 0.35f * band};
  });
  return c.image();
}

// What the desktop shows in place of a phone's advertisement: a screen-filling card with a
// faint play mark, for the host's caption to sit on.
Image adBackdrop() {
  const int w = 1024, h = 640;
  Canvas c(w, h);
  c.shade([&](Vec2 p) {
    Color top{0.06f, 0.08f, 0.2f, 1}, bottom{0.2f, 0.04f, 0.22f, 1};
    float stripe = 0.03f * (std::sin((p.x + p.y) / 18) > 0.6f);
    Color base = mix(top, bottom, p.y / h);
    return Color{base.r + stripe, base.g + stripe, base.b + stripe, 1};
  });
  const Vec2 mark(w / 2.f, h / 2.f);
  c.paint(around(mark, 190), [&](Vec2 p) { return std::abs(circle(p, mark, 180)) - 6; },
          {1, 1, 1, 0.1f});
  c.paint(
      [&](Vec2 p) {
        return polygon(p, {mark + Vec2(-60, -95), mark + Vec2(110, 0), mark + Vec2(-60, 95)});
      },
      {1, 1, 1, 0.1f});
  c.paint([&](Vec2 p) { return std::abs(box(p, mark, mark - Vec2(16), 24)) - 2; },
          {0.55f, 0.6f, 1, 0.6f});
  return c.image();
}

Image howToPlay() {
  const int w = 1024, h = 640;
  Canvas c(w, h, {0.03f, 0.03f, 0.04f, 1});
  const Color ink{0.9f, 0.88f, 0.85f, 0.9f}, accent{0.8f, 0.15f, 0.1f, 1};
  // Left thumb: the joystick with its four directions.
  const Vec2 stick(220, 400);
  c.paint(
      around(stick, 120), [&](Vec2 p) { return std::abs(circle(p, stick, 110)) - 4; }, ink);
  c.paint(
      around(stick, 50), [&](Vec2 p) { return circle(p, stick, 45); }, accent);
  for (int i = 0; i < 4; ++i) {
    Vec2 d(std::cos(i * kPi / 2), std::sin(i * kPi / 2)), n(-d.y, d.x);
    Vec2 tip = stick + d * 95.f;
    c.paint(
        [&](Vec2 p) {
          return std::min(segment(p, tip, tip - d * 22.f + n * 14.f, 6),
                          segment(p, tip, tip - d * 22.f - n * 14.f, 6));
        },
        ink);
  }
  // Right side: a finger dragging to look around.
  const Vec2 from(560, 330), to(760, 330);
  c.paint([&](Vec2 p) { return segment(p, from, to, 8); }, ink);
  for (Vec2 tip : {from, to}) {
    float s = tip == to ? 1.f : -1.f;
    c.paint(
        [&](Vec2 p) {
          return std::min(segment(p, tip, tip + Vec2(-28 * s, -20), 8),
                          segment(p, tip, tip + Vec2(-28 * s, 20), 8));
        },
        ink);
  }
  c.paint([&](Vec2 p) { return ellipse(p, {660, 385}, {26, 36}); }, ink);
  c.paint([&](Vec2 p) { return box(p, {660, 450}, {24, 40}, 10); }, ink);
  // Lower right: the fire button.
  const Vec2 fire(870, 500);
  c.paint(
      around(fire, 80), [&](Vec2 p) { return circle(p, fire, 75); }, accent);
  c.paint(
      around(fire, 60), [&](Vec2 p) { return std::abs(circle(p, fire, 38)) - 4; }, ink);
  for (Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
    c.paint(
        around(fire, 60), [&](Vec2 p) { return segment(p, fire + d * 20.f, fire + d * 55.f, 6); },
        ink);
  c.paint(
      [&](Vec2 p) {
        return std::abs(box(p, {w / 2.f, h / 2.f}, {w / 2.f - 14, h / 2.f - 14}, 30)) - 3;
      },
      withAlpha(accent, 0.8f));
  return c.image();
}

}  // namespace

eng::PictureBook gamePictures() {
  const std::pair<const char*, Image (*)()> recipes[] = {
      {"black",
       [] {
         return flat({0, 0, 0, 1});
       }},
      {"white",
       [] {
         return flat({1, 1, 1, 1});
       }},
      {"button", button},
      {"button_round",
       [] {
         return disc(128, {0.12f, 0.03f, 0.03f, 0.55f}, {0.85f, 0.2f, 0.15f, 0.9f}, 6);
       }},
      {"button_round_pressed", roundButtonPressed},
      {"panel", panel},
      {"slider", sliderTrack},
      {"sliderknob",
       [] {
         return disc(64, {0.8f, 0.12f, 0.1f, 1}, {0.95f, 0.9f, 0.85f, 1}, 5);
       }},
      {"joystick",
       [] {
         return disc(256, {1, 1, 1, 0.12f}, {1, 1, 1, 0.55f}, 6);
       }},
      {"joystick_knob",
       [] {
         return disc(128, {1, 1, 1, 0.55f}, {1, 1, 1, 0.85f}, 5);
       }},
      {"radar", radar},
      {"radar_compass", radarCompass},
      {"radar_dot",
       [] {
         return disc(32, {1, 0.15f, 0.1f, 1}, {1, 0.6f, 0.5f, 1}, 3);
       }},
      {"crosshair", crosshair},
      {"hit_marker", hitMarker},
      {"objective_marker", objectiveMarker},
      {"lock", lock},
      {"lock_tile", lockTile},
      {"gauge_frame", gaugeFrame},
      {"damage_arc", damageArc},
      {"scope", scope},
      {"zoom_vignette", zoomVignette},
      {"radar_backdrop",
       [] {
         return disc(256, {0.01f, 0.03f, 0.02f, 0.72f}, {0.01f, 0.03f, 0.02f, 0.85f}, 4);
       }},
      {"note", note},
      {"health", health},
      {"blood", blood},
      {"zombie_face", zombieFace},
      {"broken_glass", brokenGlass},
      {"menu_background", menuBackground},
      {"how_to_play", howToPlay},
      {"ad_backdrop", adBackdrop},
      {"store_shotgun", storeShotgun},
      {"store_ak47", storeAk47},
      {"store_m4", storeM4},
      {"store_sniper", storeSniper},
  };
  eng::PictureBook book;
  for (auto [name, recipe] : recipes) book.add(name, recipe);
  return book;
}

}  // namespace game
