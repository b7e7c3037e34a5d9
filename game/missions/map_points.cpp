/*
 * Draws a label given in the units of a caller's own layout, and works out the change that banks
 * the map's points.
 */
#include "game/missions/map_points.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/store/point_total.h"

void drawOnReferenceLayout(eng::Services& rt, const eng::Rect& where, const eng::GuiStyle& style,
                           eng::Vec2 layout, eng::Anchor anchor, const std::string& text) {
  eng::Gui& gui = rt.gui();
  eng::Vec2 toReference = eng::kReferenceLayout / layout;
  // The product applies right to left: layout to reference units, reference to screen, then the
  // shift, which therefore stays unscaled.
  gui.matrix = glm::translate(eng::Mat4(1), eng::Vec3(1)) * rt.layout().matrix(anchor) *
               glm::scale(eng::Mat4(1), eng::Vec3(toReference, 1));
  gui.label(where, text, style);
}

eng::ProgressChange pointsToTotal(const eng::ProgressStore& store) {
  return payment(store.getInt("points"));
}
