// The drag finger of the captured mouse, the fingers that held buttons rest on their controls,
// and how a control is found on screen.
#include "engine/platform/sdl/synthetic_fingers.h"

#include <algorithm>

#include "engine/gui/screen_image.h"
#include "engine/runtime.h"

namespace eng::sdl {

namespace {

bool insideEdges(const Rect& area, Vec2 p) {
  float edge = SyntheticFingers::kEdge * std::min(area.width, area.height);
  return p.x >= area.x + edge && p.x <= area.x + area.width - edge && p.y >= area.y + edge &&
         p.y <= area.y + area.height - edge;
}

}  // namespace

void SyntheticFingers::drag(Input& input, const Rect& area, Vec2 motion) {
  if (!drag_) {
    Finger f{ids_.claim(), {area.x + area.width / 2, area.y + area.height / 2}};
    input.touch(f.id, TouchPhase::Began, f.at);
    drag_ = f;
    return;
  }
  if (motion == Vec2(0, 0)) return;
  Vec2 next = drag_->at + motion;
  if (!insideEdges(area, next)) {
    endDrag(input);
    return;
  }
  drag_->at = next;
  input.touch(drag_->id, TouchPhase::Moved, next);
}

void SyntheticFingers::endDrag(Input& input) {
  if (!drag_) return;
  lift(input, *drag_);
  drag_.reset();
}

void SyntheticFingers::pressHeldControls(Input& input, const Locate& locate) {
  for (const auto& [button, control] : input.map().touches) {
    bool held = input.held(button);
    auto pressed = pressed_.find(button);
    if (held && pressed == pressed_.end()) {
      std::optional<Vec2> at = locate(control);
      if (!at) continue;
      Finger f{ids_.claim(), *at};
      input.touch(f.id, TouchPhase::Began, f.at);
      pressed_.emplace(button, f);
    } else if (!held && pressed != pressed_.end()) {
      lift(input, pressed->second);
      pressed_.erase(pressed);
    }
  }
}

void SyntheticFingers::forget() {
  if (drag_) ids_.release(drag_->id);
  for (auto& [button, f] : pressed_) ids_.release(f.id);
  drag_.reset();
  pressed_.clear();
}

void SyntheticFingers::lift(Input& input, const Finger& finger) {
  input.touch(finger.id, TouchPhase::Ended, finger.at);
  ids_.release(finger.id);
}

// By path, or else the first shown screen image whose object bears the name: a weapon model's
// "Scope" part must not hide the on-screen control of that name.
std::optional<Vec2> locateControl(Runtime& rt, const std::string& control) {
  if (!rt.hasScene()) return std::nullopt;
  auto centre = [](const ScreenImage& image) {
    Rect r = image.pixelRect();
    return Vec2(r.x + r.width / 2, r.y + r.height / 2);
  };
  if (SceneObject* o = rt.scene().find(control)) {
    auto* image = o->get<ScreenImage>();
    if (o->removalPending() || !image || !image->running()) return std::nullopt;
    return centre(*image);
  }
  for (ScreenImage* image : rt.scene().findComponents<ScreenImage>())
    if (image->object().name() == control && !image->object().removalPending() && image->running())
      return centre(*image);
  return std::nullopt;
}

}  // namespace eng::sdl
