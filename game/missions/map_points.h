// The map's points as every map controller shows and banks them: a label drawn on the 1280 by
// 800 reference layout, and the fold of the map's "points" into the persistent "totalpoints".
//
// Contracts:
// - A point (x, y) of a `layout`-sized reference screen is drawn at (1 + x * screen width /
//   layout width, 1 + y * screen height / layout height) on a screen of the reference's shape:
//   a scale to the screen, then a shift of one pixel right and down, no rotation. On other
//   shapes the scale is the GUI's one factor and the label keeps to its anchor's edge
//   (engine/gui/layout.h). The transform stays set for the rest of the pass.
// - addPointsToTotal reads both keys and writes "totalpoints" = "totalpoints" + "points".
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"

namespace eng {
class ProgressStore;
class Services;
}  // namespace eng

void drawOnReferenceLayout(eng::Services& rt, const eng::Rect& where, const eng::GuiStyle& style,
                           eng::Vec2 layout, eng::Anchor anchor, const std::string& text);
void addPointsToTotal(eng::ProgressStore& store);
