// The touch-zones controller: a list of on-screen zones, each drawn unless its hide-drawing
// flag is set and read as a button while its button flag is set. Menus open and close by
// flipping those two flags.
//
// Scene keys: "zones": [{"name", "rect" (1280 x 800 reference layout, top-left origin),
// "anchor" (default "centre"), "texture", "hideDrawing", "readAsButton"}, ...]. A zone is
// placed by the GUI's layout rule and read as a button exactly where it is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/widgets.h"

namespace kit {

struct TouchZone {
  std::string name;
  eng::Rect rect{0, 0, 100, 100};
  std::string texture = "button";
  bool hideDrawing = false;
  bool readAsButton = true;
  eng::Anchor anchor = eng::Anchor::Centre;
};

class TouchZones : public eng::Component, public eng::Drawable {
 public:
  std::vector<TouchZone> zones;

  // Whether a finger is on zone `index` in this frame; false for a zone not read as a button
  // or an index past the list.
  bool pressed(size_t index) const;
  // Where a zone is drawn and read, in screen pixels, top-left origin.
  eng::Rect screenRect(const TouchZone& zone) const;
  void draw(eng::Gui& gui) const override;
  static void describe(eng::Describe<TouchZones>& d);
};

}  // namespace kit

template <>
struct eng::FieldCodec<kit::TouchZone> {
  static void read(kit::TouchZone& v, const Json& j, LoadContext& ctx);
  static std::string print(const kit::TouchZone& v);
};
