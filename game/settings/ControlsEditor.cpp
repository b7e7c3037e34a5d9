/*
 * Lets the player drag and resize on-screen controls while the rest of the map's interface is put
 * aside. open() records what was shown, swaps the panel for the controls and silences drawables
 * above the editor; done() undoes this from the same records. In between, touches and the size
 * buttons both produce a candidate placement, which tryPlacing() tests on the live layout and
 * keeps or takes back. Accepted placements reach the progress store separately, through store().
 */
#include "game/settings/ControlsEditor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/gui/controls.h"
#include "engine/gui/layout.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/controls/JoystickCircle.h"
#include "game/settings/ControlsLayout.h"

namespace {

constexpr const char* kHint = "DRAG A CONTROL TO MOVE IT";

bool contains(eng::Rect r, eng::Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

bool within(const eng::SceneObject& o, const eng::SceneObject& root) {
  // The walk starts at the object itself, so the root counts as within itself and the editor's own
  // drawables are left alone.
  for (const eng::SceneObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

}  // namespace

void ControlsEditor::open(eng::SceneObject& panel) {
  // A layout already set is kept; otherwise the nearest ancestor that has one is used.
  for (eng::SceneObject* o = object().parent(); o && !layout; o = o->parent())
    layout = o->get<ControlsLayout>();
  if (!present(layout, "layout")) return;
  panel_ = &panel;
  // Both states must be recorded before showControls(true) changes them, since done() restores
  // from them.
  controlsWereShown_ = layout->object().activeSelf();
  hudWasShown_ = layout->hud && layout->hud->activeSelf();
  panel.setActive(false);
  showControls(true);
  object().setActive(true);
  coverWhatDrawsOver();
  selected_.reset();
  finger_.reset();
  say(kHint);
}

void ControlsEditor::done() {
  finger_.reset();
  object().setActive(false);
  showControls(false);
  if (panel_) panel_->setActive(true);
  panel_ = nullptr;
  uncover();
}

void ControlsEditor::coverWhatDrawsOver() {
  const eng::Scene& scene = object().scene();
  const size_t at = scene.orderOf(object());
  for (const eng::Typed<eng::Drawable>& d : scene.allInSceneOrder<eng::Drawable>()) {
    eng::Component* c = d.component;
    // Components not running are skipped, so uncover() does not enable one that was off before the
    // editor opened.
    if (!c->running() || scene.orderOf(c->object()) <= at || within(c->object(), object()))
      continue;
    covered_.emplace_back(c);
  }
  // Disabled in a second pass, so the scan above sees the scene unchanged.
  for (const eng::Ref<eng::Component>& c : covered_) c->setEnabled(false);
}

void ControlsEditor::uncover() {
  for (const eng::Ref<eng::Component>& c : covered_)
    if (c) c->setEnabled(true);
  covered_.clear();
}

// The joystick would follow a finger in its area; here the finger moves it instead.
void ControlsEditor::showControls(bool on) {
  if (!layout) return;
  // With on false this falls back to the recorded state, so controls hidden before stay hidden.
  layout->object().setActive(on || controlsWereShown_);
  if (layout->hud) layout->hud->setActive(on || hudWasShown_);
  for (JoystickCircle* stick : rt().scene().findComponents<JoystickCircle>(true))
    stick->setEnabled(!on);
}

void ControlsEditor::onFrame() {
  if (!layout) return;
  for (const eng::Touch& touch : rt().input().touches()) follow(touch);
}

void ControlsEditor::follow(const eng::Touch& touch) {
  // A drag starts only when no other finger holds one, and never from a press on the editor's
  // buttons.
  if (touch.phase == eng::TouchPhase::Began && !finger_ && !onEditorButton(touch.position)) {
    // Counts down, so where two controls overlap the one with the higher index is taken. Testing i
    // before the decrement keeps the unsigned index from wrapping at 0, and an empty layout runs
    // no pass.
    for (size_t i = layout->placeableCount(); i-- > 0;) {
      if (!contains(layout->screenRectOf(i), touch.position)) continue;
      selected_ = i;
      finger_ = touch.fingerId;
      grabbedAt_ = touch.position;
      grabbedFrom_ = layout->placement(i);
      say(layout->shownName(i));
      return;
    }
  }
  if (!finger_ || touch.fingerId != *finger_ || !selected_) return;
  // The lift stores the last placement accepted; the position carried by this final event is not
  // applied.
  if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) {
    finger_.reset();
    store(*selected_);
    return;
  }
  // Touch pixels (y up) to reference pixels (y down), across the other way when mirrored.
  eng::Vec2 moved = (touch.position - grabbedAt_) / rt().layout().scale();
  // Measured from the grab, not from the last frame, so rounding does not build up and a control
  // refused on the way catches up with the finger once its place is free.
  ControlPlacement candidate = grabbedFrom_;
  // At a scale of 2, a finger moving 30 right and 10 up shifts the offset by (15, -5), or (-15,
  // -5) when mirrored.
  candidate.offset += eng::Vec2(layout->leftHanded() ? -moved.x : moved.x, -moved.y);
  candidate.offset = glm::round(candidate.offset);
  if (candidate != layout->placement(*selected_)) tryPlacing(*selected_, candidate);
}

void ControlsEditor::resize(float by) {
  if (!selected_) {
    say("TOUCH A CONTROL FIRST");
    return;
  }
  ControlPlacement candidate = layout->placement(*selected_);
  float size = candidate.size + by;
  // From size 1, four steps of 0.125 reach 1.5. The small margin keeps float error from refusing a
  // step that lands on a limit.
  if (size < ControlPlacement::kSmallest - 1e-4f || size > ControlPlacement::kLargest + 1e-4f) {
    say(layout->shownName(*selected_) +
        (by < 0 ? " IS AS SMALL AS IT GOES" : " IS AS LARGE AS IT GOES"));
    return;
  }
  candidate.size = size;
  if (tryPlacing(*selected_, candidate)) store(*selected_);
}

bool ControlsEditor::tryPlacing(size_t i, const ControlPlacement& candidate) {
  ControlPlacement kept = layout->placement(i);
  // conflictOf() takes only an index, so the candidate has to be laid out before it can be judged,
  // and the kept placement is put back if it fails.
  layout->place(i, candidate);
  std::string conflict = layout->conflictOf(i);
  if (conflict.empty()) {
    say(layout->shownName(i));
    return true;
  }
  layout->place(i, kept);
  say(conflict);
  return false;
}

void ControlsEditor::store(size_t i) {
  layout->placement(i).write(rt().store(), layout->storeName(i));
}

void ControlsEditor::reset() {
  for (size_t i = 0; i < layout->placeableCount(); ++i) {
    ControlPlacement{}.write(rt().store(), layout->storeName(i));
    layout->place(i, {});
  }
  selected_.reset();
  say(kHint);
}

void ControlsEditor::say(const std::string& text) {
  // A drag repeats the same message frame after frame; stopping here keeps it from filling the
  // log.
  if (text == reason_) return;
  reason_ = text;
  if (reason) reason->text = text;
  rt().log().write("[layout] " + text);
}

bool ControlsEditor::onEditorButton(eng::Vec2 touch) const {
  // Looks only at direct children, and skips buttons that are not active in the hierarchy.
  for (eng::SceneObject* child : object().children())
    if (auto* b = child->get<eng::UiButton>(); b && child->activeInHierarchy())
      if (b->containsTouch(touch)) return true;
  return false;
}

void ControlsEditor::describe(eng::Describe<ControlsEditor>& d) {
  d.field("layout", &ControlsEditor::layout)
      .field("reason", &ControlsEditor::reason)
      .op("smaller", &ControlsEditor::smaller)
      .op("larger", &ControlsEditor::larger)
      .op("reset", &ControlsEditor::reset)
      .op("done", &ControlsEditor::done);
}
