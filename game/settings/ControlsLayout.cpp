#include "game/settings/ControlsLayout.h"

#include "engine/runtime.h"
#include "game/missions/PlayerPanels.h"
#include "game/settings/controller_use.h"

namespace {

eng::Rect mirroredRatio(eng::Rect r) {
  return {1 - r.x - r.width, r.y, r.width, r.height};
}

eng::Rect scaledAboutCentre(eng::Rect r, float size) {
  float w = r.width * size, h = r.height * size;
  return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

eng::Rect scaledAboutAnchor(eng::Rect r, float size) {
  return {r.x * size, r.y * size, r.width * size, r.height * size};
}

void collectWidgets(eng::SceneObject& object, std::vector<eng::Widget*>& out) {
  for (auto& c : object.components())
    if (auto* w = dynamic_cast<eng::Widget*>(c.get())) out.push_back(w);
  for (eng::SceneObject* child : object.children()) collectWidgets(*child, out);
}

}  // namespace

void ControlsLayout::onCreate() {
  if (!hub) hub = rt().scene().findComponent<InputControl>(true);
  if (!hud)
    if (auto* panels = rt().scene().findComponent<PlayerPanels>(true)) hud = panels->gameplay;
  if (hub) lookArea_ = hub->lookAreaRatio;
  take(object());
  if (!hud) return;
  std::vector<eng::Widget*> widgets;
  collectWidgets(*hud, widgets);
  for (eng::Widget* w : widgets) hudWidgets_.push_back({w, w->rect});
}

void ControlsLayout::take(eng::SceneObject& object) {
  if (auto* stick = object.get<JoystickCircle>()) {
    takeStick(*stick);
    return;
  }
  for (auto& c : object.components()) {
    if (auto* image = dynamic_cast<eng::ScreenImage*>(c.get()))
      images_.push_back({image, image->position, image->inset, image->color.a});
    if (auto* text = dynamic_cast<eng::UiText*>(c.get()))
      labels_.push_back({text, text->rect, text->fontSize, text->color.a});
  }
  for (eng::SceneObject* child : object.children()) take(*child);
}

void ControlsLayout::takeStick(JoystickCircle& stick) {
  std::vector<eng::Ref<eng::ScreenImage>> parts;
  JoystickCircle::collectImages(stick.object(), parts);
  if (parts.size() < 2) return;  // the joystick says so itself at its first frame
  auto image = [](const eng::Ref<eng::ScreenImage>& i) {
    return Image{i, i->position, i->inset, i->color.a};
  };
  sticks_.push_back({&stick, image(parts[0]), image(parts[1]), stick.areaAvailableRatio,
                     stick.touchOffsetRatio, stick.object().local().scale.x});
}

void ControlsLayout::onFrame() {
  bool resized = rt().screen() != laidOutFor_;
  if (resized && !ownLayout_) relayOut();
  if (!padHides_) return;
  InputUser user = whoIsPlaying(rt().input());
  if ((user == InputUser::Controller && shown_) || (user == InputUser::Touch && !shown_)) {
    shown_ = !shown_;
    relayOut();
  }
}

void ControlsLayout::relayOut() {
  apply(PlayerSettings(rt().store()));
}

void ControlsLayout::apply(const PlayerSettings& settings) {
  padHides_ = settings.padHidesControls();
  if (!padHides_) shown_ = true;
  Layout layout{settings.leftHanded(), settings.controlSize(),
            shown_ ? settings.controlOpacity() : 0.f, rt().screen().x};
  ownLayout_ = !layout.mirrored && layout.size == 1;
  laidOutFor_ = rt().screen();
  for (const Image& i : images_) layOut(i, layout);
  for (const Placed& p : labels_) layOut(p, layout, true);
  for (const Placed& p : hudWidgets_) layOut(p, layout, false);
  for (const Stick& s : sticks_) layOut(s, layout);
  if (hub) hub->setLookArea(layout.mirrored ? mirroredRatio(lookArea_) : lookArea_);
}

// A button's image: scaled about its centre, then its anchor and inset mirrored, which puts it
// on its mirror image whatever the screen's width.
void ControlsLayout::layOut(const Image& i, const Layout& layout) const {
  if (!i.image) return;
  eng::Vec2 position = i.position;
  eng::Rect inset = scaledAboutCentre(i.inset, layout.size);
  if (layout.mirrored) {
    position.x = 1 - position.x;
    inset.x = -inset.x - inset.width;
  }
  i.image->position = position;
  i.image->inset = inset;
  i.image->color.a = i.alpha * layout.alpha;
}

// A widget: its rect mirrored in the reference layout; a control's label also sized and faded.
void ControlsLayout::layOut(const Placed& p, const Layout& layout, bool control) const {
  if (!p.widget) return;
  eng::Rect rect = control ? scaledAboutCentre(p.rect, layout.size) : p.rect;
  if (layout.mirrored) rect.x = eng::kReferenceLayout.x - rect.x - rect.width;
  p.widget->rect = rect;
  if (!control) return;
  if (auto* text = dynamic_cast<eng::UiText*>(p.widget.get())) {
    text->fontSize = p.fontSize * layout.size;
    text->color.a = p.alpha * layout.alpha;
  }
}

// The joystick: its circle lands centred on the thumb (the touch offset makes up for the
// circle's inset), so the circle, the knob and the offset scale together about the anchor.
void ControlsLayout::layOut(const Stick& s, const Layout& layout) const {
  JoystickCircle* stick = s.stick.get();
  if (!stick || !s.circle.image || !s.knob.image) return;
  eng::Rect circle = scaledAboutAnchor(s.circle.inset, layout.size);
  s.circle.image->inset = circle;
  s.knob.image->inset.width = s.knob.inset.width * layout.size;
  s.knob.image->inset.height = s.knob.inset.height * layout.size;
  stick->touchOffsetRatio = s.offset * layout.size;
  stick->object().local().scale.x = s.scaleX * layout.size;
  stick->areaAvailableRatio = layout.mirrored ? mirroredRatio(s.area) : s.area;
  // Where the circle's centre rests, mirrored: the inset is not symmetric about the anchor.
  float shift = 0;
  if (layout.mirrored && layout.screenWidth > 0)
    shift = 1 - 2 * s.circle.position.x - (2 * circle.x + circle.width) / layout.screenWidth;
  s.circle.image->position = {s.circle.position.x + shift, s.circle.position.y};
  s.knob.image->position = {s.knob.position.x + shift, s.knob.position.y};
  float circleAlpha = s.circle.alpha * layout.alpha, knobAlpha = s.knob.alpha * layout.alpha;
  if (!stick->started()) {
    // Its first frame takes these as the alphas it fades in to.
    s.circle.image->color.a = circleAlpha;
    s.knob.image->color.a = knobAlpha;
    return;
  }
  stick->alphaInitialThumbArea = circleAlpha;
  stick->alphaInitialThumbFinger = knobAlpha;
  if (stick->isThumbAreaAlwaysVisible) s.circle.image->color.a = circleAlpha;
  if (stick->isThumbFingerAlwaysVisible) s.knob.image->color.a = knobAlpha;
  stick->fitToScreen();
}

void ControlsLayout::describe(eng::Describe<ControlsLayout>& d) {
  d.field("hub", &ControlsLayout::hub).field("hud", &ControlsLayout::hud);
}
