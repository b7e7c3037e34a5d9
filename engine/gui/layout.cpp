/*
 * Works out the insets, factor and density once, in the constructor, and maps reference
 * coordinates to the screen with them. The point form of place() holds the rule; the rectangle and
 * matrix forms are built on it, so all of them agree.
 */
#include "engine/gui/layout.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace eng {
namespace {

// Where on its frame an anchor pins: 0 the left or top, 0.5 the middle, 1 the right or bottom.
Vec2 pin(Anchor a) {
  switch (a) {
    case Anchor::TopLeft:
      return {0, 0};
    case Anchor::Top:
      return {0.5f, 0};
    case Anchor::TopRight:
      return {1, 0};
    case Anchor::Left:
      return {0, 0.5f};
    case Anchor::Right:
      return {1, 0.5f};
    case Anchor::BottomLeft:
      return {0, 1};
    case Anchor::Bottom:
      return {0.5f, 1};
    case Anchor::BottomRight:
      return {1, 1};
    case Anchor::Centre:
    case Anchor::Cover:
    case Anchor::View:
      break;
  }
  return {0.5f, 0.5f};
}

// Both insets of one axis, or none when together they leave no room.
std::pair<float, float> fitted(float low, float high, float size) {
  low = std::max(low, 0.f);
  high = std::max(high, 0.f);
  // Written as a negation so that a NaN, for which comparisons are false, also ends with no
  // insets.
  if (!(low + high < size)) return {0, 0};
  return {low, high};
}

}  // namespace

ScreenLayout::ScreenLayout(Vec2 screen, Insets safe, float dpi)
    : screen_(screen), measuredDpi_(dpi > 0 ? dpi : 0) {
  std::tie(safe_.left, safe_.right) = fitted(safe.left, safe.right, screen.x);
  std::tie(safe_.top, safe_.bottom) = fitted(safe.top, safe.bottom, screen.y);
  // Reads safe_, so both axes must be fitted before this.
  Rect area = safeArea();
  // A 2400 x 1080 screen without insets gives min(1.875, 1.35) = 1.35.
  scale_ = std::min(area.width / kReferenceLayout.x, area.height / kReferenceLayout.y);
  if (!(scale_ > 0)) scale_ = 1;  // an empty screen: nothing is seen, nothing may divide by 0
  float shortSide = std::min(screen.x, screen.y);
  // A screen with no size and no measured density keeps the default of kDpPerInch, one pixel per
  // dp.
  if (measuredDpi_ > 0)
    dpi_ = measuredDpi_;
  else if (shortSide > 0)
    dpi_ = shortSide / kAssumedShortSideDp * kDpPerInch;
}

Rect ScreenLayout::safeArea() const {
  return {safe_.left, safe_.top, screen_.x - safe_.left - safe_.right,
          screen_.y - safe_.top - safe_.bottom};
}

float ScreenLayout::scale(Anchor a) const {
  if (a != Anchor::Cover) return scale_;
  return std::max(screen_.x / kReferenceLayout.x, screen_.y / kReferenceLayout.y);
}

Vec2 ScreenLayout::place(Vec2 reference, Anchor a) const {
  bool whole = a == Anchor::Cover || a == Anchor::View;
  Rect frame = whole ? Rect{0, 0, screen_.x, screen_.y} : safeArea();
  Vec2 f = pin(a);
  Vec2 pinned{frame.x + f.x * frame.width, frame.y + f.y * frame.height};
  // At 2400 x 1080 without insets, the top right anchor puts (1180, 100) at (2400 - 1.35 * 100,
  // 1.35 * 100) = (2265, 135).
  return pinned + scale(a) * (reference - f * kReferenceLayout);
}

Rect ScreenLayout::place(const Rect& r, Anchor a) const {
  Vec2 corner = place(Vec2{r.x, r.y}, a);
  float k = scale(a);
  return {corner.x, corner.y, r.width * k, r.height * k};
}

Mat4 ScreenLayout::matrix(Anchor a) const {
  Vec2 origin = place(Vec2{0, 0}, a);
  float k = scale(a);
  // Points are scaled first and then moved, which equals place(), since that is linear in the
  // reference point.
  return glm::scale(glm::translate(Mat4(1), Vec3(origin, 0)), Vec3(k, k, 1));
}

}  // namespace eng
