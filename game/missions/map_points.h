// The map's points as every map controller shows and banks them: a label drawn on the 1280 by
// 800 reference layout, the fold of the map's "points" into the persistent "totalpoints", and
// the one-way door out of a map run that makes sure the fold happens once.
//
// Contracts:
// - A point (x, y) of a `layout`-sized reference screen is drawn at (1 + x * screen width /
//   layout width, 1 + y * screen height / layout height) on a screen of the reference's shape:
//   a scale to the screen, then a shift of one pixel right and down, no rotation. On other
//   shapes the scale is the GUI's one factor and the label keeps to its anchor's edge
//   (engine/gui/layout.h). The transform stays set for the rest of the pass.
// - pointsToTotal is the change that adds the map's "points" to "totalpoints", held to the int
//   range (game/store/point_total.h); a leave saves it whole with the keys it sets beside it.
// - MapExit::leave is true once per map run: the first of the run's leaves (home, next,
//   restart) goes ahead, and every later one does nothing. Two buttons lifted in one frame, or
//   two host messages, thus neither bank the points twice nor swap the scene the first asked for.
#pragma once

#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"

namespace eng {
class ProgressChange;
class ProgressStore;
class Services;
}  // namespace eng

void drawOnReferenceLayout(eng::Services& rt, const eng::Rect& where, const eng::GuiStyle& style,
                           eng::Vec2 layout, eng::Anchor anchor, const std::string& text);
eng::ProgressChange pointsToTotal(const eng::ProgressStore& store);

class MapExit {
 public:
  bool leave() { return !std::exchange(left_, true); }

 private:
  bool left_ = false;
};
