/*
 * Draws the zones and tests touches against them through the same screenRect, so the two cannot
 * drift apart. The hide and button flags are checked separately: a hidden zone can still be
 * pressed, and a visible one can ignore touches. The codec at the end fills the list from the
 * scene.
 */
#include "kit/touch_zones.h"

#include <nlohmann/json.hpp>

#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/input/input.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/load_context.h"
#include "engine/services.h"

namespace kit {

eng::Rect TouchZones::screenRect(const TouchZone& zone) const {
  return rt().layout().place(zone.rect, zone.anchor);
}

bool TouchZones::pressed(size_t index) const {
  if (index >= zones.size() || !zones[index].readAsButton) return false;
  eng::Rect r = screenRect(zones[index]);
  // Touches count y from the bottom and zones from the top, hence the flip: on a screen 800 high,
  // a touch at y 700 is tested at 100.
  for (const eng::Touch& t : rt().input().touches())
    if (r.containsClosed({t.position.x, rt().screen().y - t.position.y})) return true;
  return false;
}

void TouchZones::draw(eng::Gui& gui) const {
  for (const TouchZone& zone : zones) {
    if (zone.hideDrawing) continue;
    eng::DrawItem item;
    item.kind = eng::DrawItem::Kind::Image;
    item.rect = screenRect(zone);
    item.image = zone.texture;
    gui.addRetained(item);
    // The label reuses the image's item, so it keeps the same rectangle and is added after the
    // picture.
    if (zone.name.empty()) continue;
    item.kind = eng::DrawItem::Kind::Label;
    item.text = zone.name;
    item.fontSize = item.rect.height * 0.3f;
    item.align = eng::TextAlign::MiddleCenter;
    gui.addRetained(item);
  }
}

void TouchZones::describe(eng::Describe<TouchZones>& d) {
  d.field("zones", &TouchZones::zones);
}

}  // namespace kit

// A key left out keeps the value the zone came in with, which for a new zone is the default in
// TouchZone; an unknown key is reported rather than skipped.
void eng::FieldCodec<kit::TouchZone>::read(kit::TouchZone& v, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail("a touch zone is an object");
  for (auto& [key, value] : j.items()) {
    if (key == "name")
      FieldCodec<std::string>::read(v.name, value, ctx);
    else if (key == "rect")
      FieldCodec<Rect>::read(v.rect, value, ctx);
    else if (key == "anchor")
      FieldCodec<Anchor>::read(v.anchor, value, ctx);
    else if (key == "texture")
      FieldCodec<std::string>::read(v.texture, value, ctx);
    else if (key == "hideDrawing")
      FieldCodec<bool>::read(v.hideDrawing, value, ctx);
    else if (key == "readAsButton")
      FieldCodec<bool>::read(v.readAsButton, value, ctx);
    else
      ctx.fail("a touch zone has no key '" + key + "'");
  }
}

std::string eng::FieldCodec<kit::TouchZone>::print(const kit::TouchZone& v) {
  return "(" + v.name + ", hideDrawing " + FieldCodec<bool>::print(v.hideDrawing) +
         ", readAsButton " + FieldCodec<bool>::print(v.readAsButton) + ")";
}
