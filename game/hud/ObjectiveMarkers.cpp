#include "game/hud/ObjectiveMarkers.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/missions/MissionGoal.h"

std::optional<eng::Mat4> ObjectiveMarkers::worldToClip() const {
  const eng::Camera* camera = eng::mainCamera(object().scene());
  eng::Vec2 screen = rt().screen();
  if (!camera || screen.x <= 0 || screen.y <= 0) return std::nullopt;
  return camera->projection(screen.x / screen.y) * camera->view();
}

std::optional<ObjectiveMarkers::Mark> ObjectiveMarkers::place(eng::Vec3 world) const {
  std::optional<eng::Mat4> toClip = worldToClip();
  if (!toClip) return std::nullopt;
  return place(world, *toClip);
}

ObjectiveMarkers::Mark ObjectiveMarkers::place(eng::Vec3 world, const eng::Mat4& toClip) const {
  eng::Vec2 screen = rt().screen();
  eng::Vec4 clip = toClip * eng::Vec4(world, 1);
  const eng::ScreenLayout& layout = rt().layout();
  if (clip.w > 0) {
    eng::Vec2 at{(clip.x / clip.w + 1) * 0.5f * screen.x, (1 - clip.y / clip.w) * 0.5f * screen.y};
    // Room for the arrowhead over the point, inside the safe area.
    eng::Rect safe = layout.safeArea();
    float side = size * layout.scale();
    eng::Rect room{safe.x + side / 2, safe.y + side, std::max(0.0f, safe.width - side),
                   std::max(0.0f, safe.height - side)};
    if (room.containsClosed(at)) return Mark{at, 180, true};
  }
  // Off the screen or behind: the way from the view's middle, which keeps its side behind the
  // camera too (clip x and y are the view's, scaled, before the divide that would mirror them).
  eng::Vec2 d{clip.x * screen.x * 0.5f, -clip.y * screen.y * 0.5f};
  // Straight behind, the way is down: turn round.
  if (glm::length(eng::Vec2(clip.x, clip.y)) < 1e-3f * std::abs(clip.w)) d = {0, 1};
  d = glm::normalize(d);
  eng::Vec2 radii = ring * layout.scale();
  float along = 1 / glm::length(d / radii);
  return Mark{screen * 0.5f + along * d, glm::degrees(std::atan2(d.x, -d.y)), false};
}

void ObjectiveMarkers::onGui() {
  const GoalKeeper* goals = goalKeeperOf(mission.get());
  if (!goals) return;
  // One camera for every marker of the pass.
  std::optional<eng::Mat4> toClip = worldToClip();
  if (!toClip) return;
  eng::Gui& gui = rt().gui();
  eng::Mat4 matrix = gui.matrix;
  eng::Color tint = gui.color;
  MissionGoal goal = goals->goal();
  eng::Vec3 up{0, above, 0};
  for (const eng::ObjectRef* zombie : goal.named)
    if (*zombie && (*zombie)->activeInHierarchy())
      mark((*zombie)->worldPosition() + up, *toClip, kZombie);
  for (eng::SceneObject* note : object().scene().activeWithTag("Note"))
    mark(note->worldPosition() + eng::Vec3(0, 1, 0), *toClip, kNote);
  for (const MissionGoal::News& news : goal.news)
    if (news.place && *news.place && rt().store().getInt(news.key) == 1)
      mark((*news.place)->worldPosition() + up, *toClip, kPlace);
  gui.matrix = matrix;
  gui.color = tint;
}

void ObjectiveMarkers::mark(eng::Vec3 world, const eng::Mat4& toClip, eng::Color tint) const {
  const Mark m = place(world, toClip);
  eng::Gui& gui = rt().gui();
  float side = size * rt().layout().scale();
  // In sight the arrowhead stands over the point, its tip on it; at the edge it is centred on
  // its place, pointing the way.
  eng::Vec2 centre = m.inSight ? m.at - eng::Vec2(0, side * 0.5f) : m.at;
  gui.matrix = eng::Mat4(1);
  gui.color = tint;
  gui.rotateAroundPivot(m.degrees, centre);
  gui.image({centre.x - side * 0.5f, centre.y - side * 0.5f, side, side}, texture);
}

void ObjectiveMarkers::describe(eng::Describe<ObjectiveMarkers>& d) {
  d.field("mission", &ObjectiveMarkers::mission)
      .field("texture", &ObjectiveMarkers::texture)
      .field("size", &ObjectiveMarkers::size)
      .field("ring", &ObjectiveMarkers::ring)
      .field("above", &ObjectiveMarkers::above);
}
