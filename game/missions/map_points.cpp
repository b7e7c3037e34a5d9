#include "game/missions/map_points.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime.h"
#include "engine/store/progress_store.h"

void drawOnReferenceLayout(eng::Runtime& rt, const eng::Rect& where, const eng::GuiStyle& style,
                           eng::Vec2 layout, const std::string& text) {
  eng::Gui& gui = rt.gui();
  eng::Vec2 screen = rt.screen();
  gui.matrix = glm::translate(eng::Mat4(1), eng::Vec3(1)) *
               glm::scale(eng::Mat4(1), eng::Vec3(screen.x / layout.x, screen.y / layout.y, 1));
  gui.label(where, text, style);
}

void addPointsToTotal(eng::ProgressStore& store) {
  store.setInt("totalpoints", store.getInt("totalpoints") + store.getInt("points"));
}
