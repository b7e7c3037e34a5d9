#include "engine/gui/control_finder.h"

#include "engine/gui/screen_image.h"
#include "engine/scene/scene.h"

namespace eng {

namespace {

Vec2 centre(const ScreenImage& image) {
  Rect r = image.pixelRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

// By name the shown image wins: a weapon model's "Scope" part must not hide the on-screen
// control of that name.
std::optional<Vec2> findControlCentre(Scene& scene, const std::string& control) {
  if (SceneObject* o = scene.find(control)) {
    auto* image = o->get<ScreenImage>();
    if (o->removalPending() || !image || !image->running()) return std::nullopt;
    return centre(*image);
  }
  for (ScreenImage* image : scene.findComponents<ScreenImage>())
    if (image->object().name() == control && !image->object().removalPending() && image->running())
      return centre(*image);
  return std::nullopt;
}

}  // namespace eng
