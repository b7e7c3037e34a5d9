// The one layout rule of the GUI: everything is designed on the 1280 x 800 reference layout and
// drawn on any screen by one uniform factor, pinned to the edge, corner or middle it belongs to.
//
//   Anchor        where an element is pinned (engine/gui/alignment.h)
//   Insets        the edges a display cutout or rounded corner takes, in screen pixels
//   ScreenLayout  the screen, its safe area, its density and the rule that places reference
//                 rectangles
//
// Contracts:
// - The factor is the largest that fits the reference layout into the safe area (the screen
//   less its insets), so on every shape the reference layout fits whole, keeping proportions.
// - An anchor pins a point of the reference layout to the same point of the safe area (its
//   left, middle or right; top, middle or bottom); everything else keeps its distance from
//   that point, times the factor. An element inside the reference layout therefore stays inside
//   the safe area, and two elements with one anchor keep their relative places exactly.
// - "cover" fills the whole screen, insets included, by the smallest factor that covers it,
//   centred: for backgrounds, which then never stretch. "view" pins to the middle of the whole
//   screen at the usual factor: for marks over the 3D view (its middle is the screen's).
// - At 1280 x 800 without insets every anchor places every rectangle where it is.
// - Insets are clamped to the screen: a negative one counts as 0, and a pair that would leave
//   no room on its axis is dropped.
// - Density: a dp (density-independent pixel) is 1/160 of an inch, so the same number of dp is
//   the same length of thumb on every screen. The dots per inch are the phone's own where it
//   reports them (or --dpi on the desktop). A screen that no one measured is taken as a phone
//   held sideways whose short side is kAssumedShortSideDp: the shapes the game is played and
//   tested on then have a phone's density (2400 x 1080 comes out at 393 dpi), and dp cover
//   the same share of the reference layout on every wide shape.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/gui/alignment.h"

namespace eng {

constexpr Vec2 kReferenceLayout{1280, 800};
constexpr float kDpPerInch = 160;
constexpr float kAssumedShortSideDp = 440;

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Insets&) const = default;
};

class ScreenLayout {
 public:
  // `dpi` 0: not measured, assumed from the screen's size.
  explicit ScreenLayout(Vec2 screen = kReferenceLayout, Insets safe = {}, float dpi = 0);

  Vec2 screen() const { return screen_; }
  const Insets& insets() const { return safe_; }
  // The density in use, and the one measured (0 when it is assumed).
  float dpi() const { return dpi_; }
  float measuredDpi() const { return measuredDpi_; }
  float pixelsPerDp() const { return dpi_ / kDpPerInch; }
  // The safe area in screen pixels, top-left origin.
  Rect safeArea() const;
  // Screen pixels per reference pixel, for every anchor but "cover".
  float scale() const { return scale_; }
  float scale(Anchor a) const;
  // The safe area measured in reference pixels: at least 1280 x 800, exactly so on one axis.
  Vec2 extent() const { return {safeArea().width / scale_, safeArea().height / scale_}; }

  // A reference point or rectangle (top-left origin) on the screen (top-left origin).
  Vec2 place(Vec2 reference, Anchor a) const;
  Rect place(const Rect& reference, Anchor a) const;
  // The same placing as a GUI transform.
  Mat4 matrix(Anchor a) const;

  bool operator==(const ScreenLayout&) const = default;

 private:
  Vec2 screen_;
  Insets safe_;
  float scale_ = 1;
  float measuredDpi_ = 0;
  float dpi_ = kDpPerInch;
};

}  // namespace eng
