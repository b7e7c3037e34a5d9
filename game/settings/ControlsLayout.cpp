#include "game/settings/ControlsLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/gui/layout.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/missions/PlayerPanels.h"
#include "game/settings/ControlsEditor.h"
#include "game/settings/controller_use.h"

namespace {

eng::Rect mirroredRatio(eng::Rect r) {
  return {1 - r.x - r.width, r.y, r.width, r.height};
}

eng::Rect scaledAboutCentre(eng::Rect r, float size) {
  float w = r.width * size, h = r.height * size;
  return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

// A reference rect (y down) moved and sized as the player placed it.
eng::Rect placed(eng::Rect r, const ControlPlacement& p, bool mirrored) {
  r = scaledAboutCentre(r, p.size);
  r.x += mirrored ? -p.offset.x : p.offset.x;
  r.y += p.offset.y;
  return r;
}

// The same for an image's inset, whose y runs up.
eng::Rect placedInset(eng::Rect r, const ControlPlacement& p, bool mirrored) {
  return placed(r, {{p.offset.x, -p.offset.y}, p.size}, mirrored);
}

eng::Rect united(eng::Rect a, eng::Rect b) {
  float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
          std::max(a.y + a.height, b.y + b.height) - y};
}

bool overlaps(eng::Rect a, eng::Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// How far apart two rects lie (0 when they touch or overlap).
float distance(eng::Rect a, eng::Rect b) {
  float dx = std::max({0.f, b.x - (a.x + a.width), a.x - (b.x + b.width)});
  float dy = std::max({0.f, b.y - (a.y + a.height), a.y - (b.y + b.height)});
  return std::hypot(dx, dy);
}

eng::Rect scaledAboutAnchor(eng::Rect r, float size) {
  return {r.x * size, r.y * size, r.width * size, r.height * size};
}

// A rect of fractions of the safe area as fractions of the screen; touch coordinates, y up.
eng::Rect onSafeArea(eng::Rect r, const eng::ScreenLayout& layout) {
  eng::Vec2 screen = layout.screen();
  eng::Rect safe = layout.safeArea();
  float bottom = layout.insets().bottom;
  return {(safe.x + r.x * safe.width) / screen.x, (bottom + r.y * safe.height) / screen.y,
          r.width * safe.width / screen.x, r.height * safe.height / screen.y};
}

// The components of type T on `object` and below it, in scene order.
template <class T>
void collect(eng::SceneObject& object, std::vector<T*>& out) {
  for (auto& c : object.components())
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (eng::SceneObject* child : object.children()) collect(*child, out);
}

// The object at `path` below `root` ("WeaponHud/Ammo"), if there is one.
const eng::SceneObject* below(const eng::SceneObject& root, const std::string& path) {
  const eng::SceneObject* o = &root;
  size_t from = 0;
  while (o && from <= path.size()) {
    size_t to = std::min(path.find('/', from), path.size());
    o = o->child(path.substr(from, to - from));
    from = to + 1;
  }
  return o;
}

RdarSystem::Alignment mirrored(RdarSystem::Alignment a) {
  using A = RdarSystem::Alignment;
  switch (a) {
    case A::LeftTop:
      return A::RightTop;
    case A::RightTop:
      return A::LeftTop;
    case A::LeftBot:
      return A::RightBot;
    case A::RightBot:
      return A::LeftBot;
    default:
      return a;
  }
}

}  // namespace

void ControlsLayout::onCreate() {
  if (!hub) hub = rt().scene().findComponent<InputControl>(true);
  if (!hud)
    if (auto* panels = rt().scene().findComponent<PlayerPanels>(true)) hud = panels->gameplay;
  if (hub) lookArea_ = hub->lookAreaRatio;
  take(object(), nullptr);
  pairRows();
  for (const std::vector<eng::ObjectRef>& refs : editable) {
    std::vector<const eng::SceneObject*> group;
    for (const eng::ObjectRef& o : refs)
      if (o) group.push_back(o.get());
    addPlaceable(std::move(group));
  }
  for (const std::vector<std::string>& paths : editableInHud) {
    std::vector<const eng::SceneObject*> group;
    for (const std::string& path : paths)
      if (const eng::SceneObject* o = hud ? below(*hud, path) : nullptr) group.push_back(o);
    addPlaceable(std::move(group));
  }
  if (!hud) return;
  for (size_t i = 0; i < fixedInHud.size(); ++i)
    if (const eng::SceneObject* o = below(*hud, fixedInHud[i]))
      fixed_.push_back({o, i < fixedNames.size() ? fixedNames[i] : o->name()});
  std::vector<eng::Widget*> widgets;
  collect(*hud, widgets);
  for (eng::Widget* w : widgets) hudWidgets_.push_back(placedOf(w, nullptr));
  std::vector<RdarSystem*> radars;
  collect(*hud, radars);
  for (RdarSystem* r : radars) radars_.push_back({r, r->PositionAlignment, r->PositionOffset});
}

// Groups are named in editableNames in the scene's order, counting those left out.
void ControlsLayout::addPlaceable(std::vector<const eng::SceneObject*> group) {
  size_t i = placeableSeen_++;
  if (group.empty()) return;
  std::string name = group[0]->name();
  std::string shown = i < editableNames.size() ? editableNames[i] : name;
  placeable_.push_back({std::move(group), name, shown, {}});
}

// `control` is the child of the root that `object` lies in (none for the root itself).
void ControlsLayout::take(eng::SceneObject& object, const eng::SceneObject* control) {
  if (object.get<ControlsEditor>()) return;  // the editor's own panel is no control
  if (auto* stick = object.get<JoystickCircle>()) {
    takeStick(*stick);
    return;
  }
  for (auto& c : object.components()) {
    if (auto* i = dynamic_cast<eng::ScreenImage*>(c.get())) images_.push_back(imageOf(i, control));
    if (auto* t = dynamic_cast<eng::UiText*>(c.get())) labels_.push_back(placedOf(t, control));
  }
  for (eng::SceneObject* child : object.children()) take(*child, control ? control : child);
}

ControlsLayout::Image ControlsLayout::imageOf(eng::ScreenImage* i,
                                              const eng::SceneObject* control) {
  return {i,          i->referencePosition, i->referenceInset, i->anchor,
          i->color.a, i->referencePosition, i->referenceInset, i->anchor,
          control};
}

ControlsLayout::Placed ControlsLayout::placedOf(eng::Widget* w, const eng::SceneObject* control) {
  auto* text = dynamic_cast<eng::UiText*>(w);
  return {w,       w->rect,   w->anchor, text ? text->fontSize : 0, text ? text->color.a : 1,
          w->rect, w->anchor, control};
}

// The k-th part of a row's control mirrors from the k-th part of the control as far from the
// row's other end.
void ControlsLayout::pairRows() {
  auto partsOf = [](auto& parts, const eng::SceneObject* control) {
    std::vector<decltype(&parts[0])> found;
    for (auto& p : parts)
      if (p.control == control) found.push_back(&p);
    return found;
  };
  for (const std::vector<eng::ObjectRef>& row : rows) {
    for (size_t k = 0; k < row.size(); ++k) {
      const eng::SceneObject* self = row[k].get();
      const eng::SceneObject* partner = row[row.size() - 1 - k].get();
      std::vector<Image*> mine = partsOf(images_, self), theirs = partsOf(images_, partner);
      for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        mine[i]->mirrorPosition = theirs[i]->position;
        mine[i]->mirrorInset = theirs[i]->inset;
        mine[i]->mirrorAnchor = theirs[i]->anchor;
      }
      std::vector<Placed*> myLabels = partsOf(labels_, self),
                           theirLabels = partsOf(labels_, partner);
      for (size_t i = 0; i < myLabels.size() && i < theirLabels.size(); ++i) {
        myLabels[i]->mirrorRect = theirLabels[i]->rect;
        myLabels[i]->mirrorAnchor = theirLabels[i]->anchor;
      }
    }
  }
}

void ControlsLayout::takeStick(JoystickCircle& stick) {
  std::vector<eng::ScreenImage*> parts;  // the circle, then the knob, as the joystick takes them
  collect(stick.object(), parts);
  if (parts.size() < 2) return;  // the joystick says so itself at its first frame
  sticks_.push_back({&stick, imageOf(parts[0], nullptr), imageOf(parts[1], nullptr),
                     stick.areaAvailableRatio, stick.touchOffsetRatio,
                     stick.object().local().scale.x});
}

void ControlsLayout::onFrame() {
  if (rt().layout() != laidOutFor_) relayOut();
  InputUser user = whoIsPlaying(rt().input());
  bool hides = user == InputUser::KeysAndMouse || (user == InputUser::Controller && padHides_);
  bool shows = user == InputUser::Touch || (user == InputUser::Controller && !padHides_);
  if ((hides && shown_) || (shows && !shown_)) {
    shown_ = !shown_;
    hiddenBy_ = shown_ ? InputUser::Unknown : user;
    relayOut();
  }
}

void ControlsLayout::relayOut() {
  apply(PlayerSettings(rt().store()));
}

void ControlsLayout::apply(const PlayerSettings& settings) {
  for (Placeable& p : placeable_) p.placement = ControlPlacement::read(rt().store(), p.storeName);
  layOutAll(settings);
  keepApart(settings);
}

void ControlsLayout::place(size_t i, const ControlPlacement& placement) {
  placeable_[i].placement = placement;
  layOutAll(PlayerSettings(rt().store()));
}

// Dropping a placement only moves that control back to where the scene put it, where no other
// control is unless the player put one there: so each round settles one conflict for good.
void ControlsLayout::keepApart(const PlayerSettings& settings) {
  for (size_t round = 0; round < placeable_.size(); ++round) {
    bool dropped = false;
    for (size_t i = 0; i < placeable_.size() && !dropped; ++i) {
      if (placeable_[i].placement.isDefault() || conflictOf(i).empty()) continue;
      placeable_[i].placement = {};
      dropped = true;
    }
    if (!dropped) return;
    layOutAll(settings);
  }
}

bool ControlsLayout::leftHanded() const {
  return PlayerSettings(rt().store()).leftHanded();
}

const ControlPlacement* ControlsLayout::placementOf(const eng::SceneObject* object) const {
  for (; object; object = object->parent())
    for (const Placeable& p : placeable_)
      for (const eng::SceneObject* member : p.group)
        if (member == object) return &p.placement;
  return nullptr;
}

const ControlPlacement& ControlsLayout::placementOrDefault(const eng::SceneObject* object) const {
  static const ControlPlacement none;
  const ControlPlacement* p = placementOf(object);
  return p ? *p : none;
}

eng::Rect ControlsLayout::screenRectOf(size_t i) const {
  return screenRectOf(placeable_[i].group);
}

eng::Rect ControlsLayout::screenRectOf(const std::vector<const eng::SceneObject*>& group) const {
  std::optional<eng::Rect> rect;
  auto add = [&rect](eng::Rect r) { rect = rect ? united(*rect, r) : r; };
  auto inGroup = [&group](const eng::SceneObject* o) {
    return std::find(group.begin(), group.end(), o) != group.end();
  };
  for (const Image& image : images_)
    if (image.image && inGroup(image.control)) add(image.image->pixelRect());
  for (const Stick& s : sticks_)
    if (s.stick && inGroup(&s.stick->object()) && s.circle.image) add(s.circle.image->pixelRect());
  float height = rt().screen().y;
  for (const Placed& w : hudWidgets_) {
    if (!w.widget || !inGroup(&w.widget->object())) continue;
    eng::Rect r = w.widget->screenRect();
    add({r.x, height - r.y - r.height, r.width, r.height});
  }
  return rect.value_or(eng::Rect{0, 0, 0, 0});
}

std::string ControlsLayout::conflictOf(size_t i) const {
  const eng::ScreenLayout& screen = rt().layout();
  eng::Rect safe = screen.safeArea();  // top-left origin
  safe.y = screen.screen().y - safe.y - safe.height;
  eng::Rect r = screenRectOf(i);
  const float slack = 0.5f;  // a pixel's rounding
  if (r.x < safe.x - slack || r.y < safe.y - slack || r.x + r.width > safe.x + safe.width + slack ||
      r.y + r.height > safe.y + safe.height + slack)
    return shownName(i) + " WOULD LEAVE THE SCREEN";
  // A tablet's layout factor can put the scene's own neighbours a little under 8 dp apart.
  float gap = std::min(kLeastGapDp * screen.pixelsPerDp(), kSceneGap * screen.scale()) - slack;
  auto against = [&](eng::Rect other, const std::string& name) -> std::string {
    if (overlaps(r, other)) return shownName(i) + " WOULD COVER " + name;
    if (distance(r, other) < gap) return shownName(i) + " WOULD BE TOO CLOSE TO " + name;
    return "";
  };
  for (size_t j = 0; j < placeable_.size(); ++j) {
    if (j == i) continue;
    if (std::string why = against(screenRectOf(j), shownName(j)); !why.empty()) return why;
  }
  for (const Fixed& f : fixed_)
    if (std::string why = against(screenRectOf({f.control}), f.shownName); !why.empty()) return why;
  return "";
}

void ControlsLayout::layOutAll(const PlayerSettings& settings) {
  padHides_ = settings.padHidesControls();
  if (!padHides_ && hiddenBy_ == InputUser::Controller) {
    shown_ = true;
    hiddenBy_ = InputUser::Unknown;
  }
  Layout layout{settings.leftHanded(), settings.controlSize(),
                shown_ ? settings.controlOpacity() : 0.f};
  laidOutFor_ = rt().layout();
  for (const Image& i : images_) layOut(i, layout);
  for (const Placed& p : labels_) layOut(p, layout, true);
  for (const Placed& p : hudWidgets_) layOut(p, layout, false);
  for (const Stick& s : sticks_) layOut(s, layout);
  for (const Radar& r : radars_) layOut(r, layout);
  if (hub) hub->setLookArea(layout.mirrored ? mirroredRatio(lookArea_) : lookArea_);
}

// A button's image: scaled about its centre, then its position, inset and anchor mirrored,
// which puts it on its mirror image whatever the screen's shape.
void ControlsLayout::layOut(const Image& i, const Layout& layout) const {
  if (!i.image) return;
  eng::Vec2 position = layout.mirrored ? i.mirrorPosition : i.position;
  eng::Rect inset = scaledAboutCentre(layout.mirrored ? i.mirrorInset : i.inset, layout.size);
  eng::Anchor anchor = layout.mirrored ? eng::mirrored(i.mirrorAnchor) : i.anchor;
  if (layout.mirrored) {
    position.x = 1 - position.x;
    inset.x = -inset.x - inset.width;
  }
  inset = placedInset(inset, placementOrDefault(i.control), layout.mirrored);
  placeImage(*i.image, position, inset, anchor);
  i.image->color.a = i.alpha * layout.alpha;
}

// A widget: its rect mirrored in the reference layout; a control's label also sized and faded.
void ControlsLayout::layOut(const Placed& p, const Layout& layout, bool control) const {
  if (!p.widget) return;
  eng::Rect rect = layout.mirrored ? p.mirrorRect : p.rect;
  if (control) rect = scaledAboutCentre(rect, layout.size);
  if (layout.mirrored) rect.x = eng::kReferenceLayout.x - rect.x - rect.width;
  const ControlPlacement* placement = placementOf(control ? p.control : &p.widget->object());
  if (placement) rect = placed(rect, *placement, layout.mirrored);
  p.widget->rect = rect;
  p.widget->anchor = layout.mirrored ? eng::mirrored(p.mirrorAnchor) : p.anchor;
  auto* text = dynamic_cast<eng::UiText*>(p.widget.get());
  if (!text || (!control && !placement)) return;
  text->fontSize = p.fontSize * (control ? layout.size : 1) * (placement ? placement->size : 1);
  if (control) text->color.a = p.alpha * layout.alpha;
}

// The joystick: its circle lands centred on the thumb (the touch offset makes up for the
// circle's inset), so the circle, the knob and the offset scale together about the anchor, by
// the player's size and by the layout's factor.
void ControlsLayout::layOut(const Stick& s, const Layout& layout) const {
  JoystickCircle* stick = s.stick.get();
  if (!stick || !s.circle.image || !s.knob.image) return;
  const eng::ScreenLayout& screen = rt().layout();
  const ControlPlacement& placement = placementOrDefault(&stick->object());
  float size = layout.size * placement.size;
  eng::Rect circle = scaledAboutAnchor(s.circle.inset, size);
  eng::Rect knob = s.knob.inset;
  knob.width *= size;
  knob.height *= size;
  // In screen pixels the offset and the radius are reference pixels times the layout's factor.
  eng::Vec2 toScreen = screen.scale() * eng::kReferenceLayout / screen.screen();
  stick->touchOffsetRatio = s.offset * size * toScreen;
  stick->object().local().scale.x = s.scaleX * size * toScreen.x;
  // The area where a thumb takes it moves with it, as shares of the safe area (y up).
  eng::Vec2 moved = placement.offset / screen.extent();
  eng::Rect area = s.area;
  area.x = std::clamp(area.x + moved.x, 0.f, 1 - area.width);
  area.y = std::clamp(area.y - moved.y, 0.f, 1 - area.height);
  stick->areaAvailableRatio = onSafeArea(layout.mirrored ? mirroredRatio(area) : area, screen);
  // Where the circle's centre rests, mirrored: the inset is not symmetric about the anchor.
  float shift = 0;
  if (layout.mirrored)
    shift = 1 - 2 * s.circle.position.x - (2 * circle.x + circle.width) / eng::kReferenceLayout.x;
  eng::Anchor anchor = layout.mirrored ? eng::mirrored(s.circle.anchor) : s.circle.anchor;
  ControlPlacement moveOnly{placement.offset, 1};  // the size is in the insets already
  circle = placedInset(circle, moveOnly, layout.mirrored);
  knob = placedInset(knob, moveOnly, layout.mirrored);
  placeImage(*s.circle.image, {s.circle.position.x + shift, s.circle.position.y}, circle, anchor);
  placeImage(*s.knob.image, {s.knob.position.x + shift, s.knob.position.y}, knob, anchor);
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

// The radar: a corner for the one across; an offset from the middle, or from the screen's
// top-left corner, mirrored as the screen is now.
void ControlsLayout::layOut(const Radar& r, const Layout& layout) const {
  if (!r.radar) return;
  RdarSystem& radar = *r.radar;
  radar.PositionAlignment = layout.mirrored ? mirrored(r.alignment) : r.alignment;
  radar.PositionOffset = r.offset;
  if (!layout.mirrored) return;
  bool absolute = r.alignment == RdarSystem::Alignment::None;
  float width = rt().layout().extent().x;
  radar.PositionOffset.x = absolute ? width - radar.Size - r.offset.x : -r.offset.x;
}

void ControlsLayout::placeImage(eng::ScreenImage& image, eng::Vec2 position, eng::Rect inset,
                                eng::Anchor anchor) {
  image.referencePosition = position;
  image.referenceInset = inset;
  image.anchor = anchor;
  image.layOut();
}

void ControlsLayout::describe(eng::Describe<ControlsLayout>& d) {
  d.field("hub", &ControlsLayout::hub)
      .field("hud", &ControlsLayout::hud)
      .field("rows", &ControlsLayout::rows)
      .field("editable", &ControlsLayout::editable)
      .field("editableInHud", &ControlsLayout::editableInHud)
      .field("editableNames", &ControlsLayout::editableNames)
      .field("fixedInHud", &ControlsLayout::fixedInHud)
      .field("fixedNames", &ControlsLayout::fixedNames);
}
