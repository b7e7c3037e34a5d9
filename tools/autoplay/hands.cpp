/*
 * Turns what the hands are told into touches in two stages. Orders gather in told_, and feed()
 * hands them to carryOut() at once for quick fingers, or through the queue waiting_ for thumbs.
 * carryOut() settles them into shared state: the look owed, the walk direction, the fire wish and
 * the frames left of a press. feedQuick() or feedThumb() then compares that state with where each
 * finger is and sends the touch that brings it closer. Control positions are worked out afresh
 * from the hub and the screen as they are needed.
 */
#include "tools/autoplay/hands.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gui/screen_image.h"
#include "game/controls/InputControl.h"

namespace autoplay {
namespace {

// The ids differ across both enums, so that the input can tell apart fingers that are down
// together.
enum Finger { kLookFinger = 11, kThumb, kFireFinger, kUseFinger, kNextFinger, kPreviousFinger };
enum ThumbFinger { kLeftThumb = 21, kRightThumb };

// How far inside the look area the look finger keeps.
constexpr float kLookMargin = 40;
// How far past the joystick's rim a push goes, as a share of its radius.
constexpr float kPushBeyondRim = 1.25f;

// A side shorter than twice `by` becomes 0, not negative: width 60 shrunk by 40 gives 0.
// clampedInto() relies on this, as std::clamp needs its low bound no higher than its high one.
eng::Rect shrunk(const eng::Rect& r, float by) {
  return {r.x + by, r.y + by, std::max(0.f, r.width - 2 * by), std::max(0.f, r.height - 2 * by)};
}

eng::Vec2 middle(const eng::Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

eng::Vec2 clampedInto(const eng::Rect& r, eng::Vec2 p) {
  return {std::clamp(p.x, r.x, r.x + r.width), std::clamp(p.y, r.y, r.y + r.height)};
}

}  // namespace

// The hub is kept by reference and must outlive the hands. The use finger is bound to the hub's
// reLoadButton, despite that field's name.
Hands::Hands(eng::Runtime& rt, const InputControl& hub, HandStyle style)
    : rt_(rt),
      hub_(hub),
      style_(style),
      jitter_(style.seed),
      fire_{kFireFinger, hub.FireButton},
      use_{kUseFinger, hub.reLoadButton},
      next_{kNextFinger, hub.nextWeaponButton},
      previous_{kPreviousFinger, hub.previousWeaponButton},
      left_{kLeftThumb, Spot::Joystick},
      right_{kRightThumb, Spot::Look} {}

// There is one slot for a press, so a second request before the next feed() replaces the first.
void Hands::ask(Spot button) {
  told_.press = button;
}

// Looks at each stage a press passes through: told this frame, waiting out the reaction time, and
// being held. Fire is left out because it is a hold, not a counted press.
bool Hands::pressing() const {
  if (told_.press != Spot::None) return true;
  for (const Order& o : waiting_)
    if (o.press != Spot::None) return true;
  for (const Button* b : {&use_, &next_, &previous_})
    if (b->frames > 0) return true;
  return false;
}

eng::Vec2 Hands::lookInFlight() const {
  eng::Vec2 sum = told_.look + lookOwed_;
  for (const Order& o : waiting_) sum += o.look;
  return sum;
}

void Hands::press(Button& b) {
  // `down` is kept by feedButton() alone, so for thumbs the frame count is what bars a new press.
  if (b.frames == 0 && !b.down) b.frames = kPressFrames;
}

void Hands::carryOut(const Order& order) {
  // Drags add up, because several orders can fall due in one feed; for walking and firing the
  // latest order wins.
  lookOwed_ += order.look;
  walk_ = order.walk;
  fire_.wanted = order.fire;
  if (Button* b = buttonAt(order.press)) press(*b);
}

void Hands::feed() {
  double now = rt_.time().sinceLoad();
  told_.at = now;
  // The copy keeps this frame's drag and press, which are cleared from told_ before the order is
  // carried out or queued.
  Order told = told_;
  // Walking and firing hold until told otherwise; drags and presses are told afresh each time.
  told_.look = {0, 0};
  told_.press = Spot::None;
  if (!style_.human) {
    carryOut(told);
    feedQuick();
    return;
  }
  waiting_.push_back(told);
  // A hair under the reaction time, so that a frame time's rounding cannot hold an order a
  // frame longer.
  while (!waiting_.empty() && waiting_.front().at <= now - kReaction + 1e-6) {
    carryOut(waiting_.front());
    waiting_.pop_front();
  }
  feedThumb(left_);
  feedThumb(right_);
}

// ---- Quick fingers

void Hands::feedQuick() {
  feedLook();
  feedWalk();
  feedButton(fire_);
  feedButton(use_);
  feedButton(next_);
  feedButton(previous_);
  // Cleared even when the finger was just put down or lifted, so a missed drag does not turn the
  // view later and lookInFlight() does not count it.
  lookOwed_ = {0, 0};
}

void Hands::feedLook() {
  if (!hub_.Aiming) return;
  eng::Rect area = lookArea();
  eng::InputFeed& input = rt_.input();
  if (!lookAt_) {
    lookAt_ = middle(area);
    input.touch(kLookFinger, eng::TouchPhase::Began, *lookAt_);
    return;
  }
  eng::Vec2 next = *lookAt_ + lookOwed_;
  if (!area.containsClosed(next)) {
    // Lifts at the last point sent, not at the one outside. With the right edge at 1000 and the
    // finger at 990, a drag of 20 ends the touch at 990, and the next feed starts again in the
    // middle.
    input.touch(kLookFinger, eng::TouchPhase::Ended, *lookAt_);
    lookAt_.reset();
    return;
  }
  if (lookOwed_ == eng::Vec2(0, 0)) return;
  input.touch(kLookFinger, eng::TouchPhase::Moved, next);
  lookAt_ = next;
}

void Hands::feedWalk() {
  if (!hub_.joystick || !hub_.Aiming) return;
  eng::InputFeed& input = rt_.input();
  if (!thumbAt_) {
    thumbHome_ = joystickHome();
    thumbAt_ = thumbHome_;
    input.touch(kThumb, eng::TouchPhase::Began, thumbHome_);
    return;
  }
  // Safe to dereference: joystickPush() is empty only without a joystick or Aiming, and both were
  // checked above.
  eng::Vec2 at = *joystickPush();
  if (at == *thumbAt_) return;
  input.touch(kThumb, eng::TouchPhase::Moved, at);
  thumbAt_ = at;
}

void Hands::feedButton(Button& b) {
  // A press of 4 frames goes down on the first feed, counts to 0 by the fourth and lifts on the
  // fifth.
  bool want = b.wanted || b.frames > 0;
  if (b.frames > 0) --b.frames;
  if (want == b.down) return;
  std::optional<eng::Vec2> at = centreOf(b.control);
  // `down` stays as it was, so a fire still wanted is tried again at the next feed.
  if (!at) return;
  rt_.input().touch(b.finger, want ? eng::TouchPhase::Began : eng::TouchPhase::Ended, *at);
  b.down = want;
}

// ---- Thumbs

void Hands::feedThumb(Thumb& thumb) {
  double now = rt_.time().sinceLoad();
  Spot want = wantedSpot(thumb);
  // follow() also moves the thumb's point and pays off look owed, so it must run after the spot
  // check: a thumb about to leave makes no drag.
  if (thumb.on != Spot::None && (thumb.on != want || !follow(thumb))) {
    touchAt(thumb, eng::TouchPhase::Ended);
    thumb.on = Spot::None;
    thumb.landsAt = now + kThumbTravel;
    return;
  }
  if (thumb.on == Spot::None) {
    std::optional<eng::Vec2> at = pointOf(want);
    if (now < thumb.landsAt || !at) return;
    thumb.on = want;
    thumb.point = *at;
    touchAt(thumb, eng::TouchPhase::Began);
    return;
  }
  // Counts only while the thumb rests on the button. Travel and the landing feed do not use up the
  // press.
  if (Button* b = buttonAt(thumb.on); b && b->frames > 0) --b->frames;
  touchAt(thumb, eng::TouchPhase::Moved);
}

// A short press under way keeps its thumb; then fire, then a press asked for, else home.
Hands::Spot Hands::wantedSpot(const Thumb& thumb) const {
  if (const Button* b = buttonAt(thumb.on); b && b->frames > 0 && thumb.on != Spot::Fire)
    return thumb.on;
  if (fire_.wanted && onSide(Spot::Fire, thumb)) return Spot::Fire;
  for (Spot spot : {Spot::Use, Spot::Next, Spot::Previous})
    if (buttonAt(spot)->frames > 0 && onSide(spot, thumb)) return spot;
  return thumb.home;
}

bool Hands::onSide(Spot spot, const Thumb& thumb) const {
  std::optional<eng::Vec2> at = pointOf(spot);
  // A control that cannot be placed is on neither side, so no thumb sets out for it.
  if (!at) return false;
  bool leftHalf = at->x < rt_.screen().x / 2;
  return leftHalf == (thumb.home == Spot::Joystick);
}

std::optional<eng::Vec2> Hands::pointOf(Spot spot) const {
  switch (spot) {
    case Spot::Look:
      if (!hub_.Aiming) return std::nullopt;
      return middle(lookArea());
    case Spot::Joystick:
      if (!hub_.joystick || !hub_.Aiming) return std::nullopt;
      return joystickHome();
    case Spot::None:
      return std::nullopt;
    default:
      return centreOf(buttonAt(spot)->control);
  }
}

Hands::Button* Hands::buttonAt(Spot spot) {
  // as_const picks the const overload; without it this function would call itself without end.
  return const_cast<Button*>(std::as_const(*this).buttonAt(spot));
}

const Hands::Button* Hands::buttonAt(Spot spot) const {
  switch (spot) {
    case Spot::Fire:
      return &fire_;
    case Spot::Use:
      return &use_;
    case Spot::Next:
      return &next_;
    case Spot::Previous:
      return &previous_;
    default:
      return nullptr;
  }
}

bool Hands::follow(Thumb& thumb) {
  switch (thumb.on) {
    case Spot::Look:
      return drag(thumb, lookArea());
    case Spot::Fire:
      // Where the fire finger also turns the view, the thumb aims as it fires, anywhere on the
      // screen.
      return !hub_.fireLooks ||
             drag(thumb, shrunk({0, 0, rt_.screen().x, rt_.screen().y}, kLookMargin));
    case Spot::Joystick:
      if (std::optional<eng::Vec2> at = joystickPush()) thumb.point = *at;
      return true;
    default:
      return true;
  }
}

bool Hands::drag(Thumb& thumb, const eng::Rect& within) {
  // Drags as far as the area allows and leaves the rest owed. With the edge at 1000, the point at
  // 990 and 30 owed, it moves 10 and keeps 20; the next feed finds it stuck, lifts, and the 20 are
  // dragged after landing. One stuck axis is enough to lift.
  eng::Vec2 wanted = thumb.point + lookOwed_;
  eng::Vec2 to = clampedInto(within, wanted);
  // Already at the edge that a drag still owed runs into: lift, and put the thumb down again
  // where it lands.
  bool atEdge =
      (to.x == thumb.point.x && wanted.x != to.x) || (to.y == thumb.point.y && wanted.y != to.y);
  if (atEdge) return false;
  lookOwed_ -= to - thumb.point;
  thumb.point = to;
  return true;
}

void Hands::touchAt(Thumb& thumb, eng::TouchPhase phase) {
  if (phase != eng::TouchPhase::Ended) {
    // The wobble goes into the reported point and not into thumb.point, so it does not build up
    // over a drag. A lift repeats the last reported point.
    eng::Vec2 wobble(static_cast<float>(jitter_.range(-kJitter, kJitter + 1)),
                     static_cast<float>(jitter_.range(-kJitter, kJitter + 1)));
    eng::Vec2 at = glm::round(thumb.point) + wobble;
    if (phase == eng::TouchPhase::Moved && at == thumb.reported) return;
    thumb.reported = at;
  }
  rt_.input().touch(thumb.finger, phase, thumb.reported);
}

// ---- Where the controls are, on this screen

eng::Rect Hands::lookArea() const {
  // Callers must have checked hub_.Aiming.
  eng::Rect area = shrunk(hub_.Aiming->AreaTouch, kLookMargin);
  // Never where the joystick could take the finger for its own.
  if (hub_.joystick) {
    float joystickRight = hub_.joystick->areaAvailable.x + hub_.joystick->areaAvailable.width;
    // If the shrunk area starts at 440 and the joystick's ends at 450, the cut is 50: the area
    // then starts at 490 and its right edge stays put.
    float cut = std::max(0.f, joystickRight + kLookMargin - area.x);
    area.x += cut;
    area.width = std::max(0.f, area.width - cut);
  }
  return area;
}

// Left of the look area, so the look drag never takes the thumb as it lands.
eng::Vec2 Hands::joystickHome() const {
  const eng::Rect& area = hub_.joystick->areaAvailable;
  float x = std::min(area.x + area.width / 2, hub_.Aiming->AreaTouch.x - 8);
  // The 1 pixel keeps the thumb inside the joystick's area even where the look area starts at or
  // before its left edge.
  return {std::max(area.x + 1, x), area.y + area.height * 0.4f};
}

std::optional<eng::Vec2> Hands::joystickPush() const {
  const JoystickCircle* stick = hub_.joystick.get();
  if (!stick || !hub_.Aiming) return std::nullopt;
  eng::Vec2 home = joystickHome();
  if (!walk_) return home;
  const eng::Rect& area = stick->areaAvailable;
  float angle = glm::radians(45.0f * static_cast<float>(*walk_));
  eng::Vec2 way(std::sin(angle), std::cos(angle));
  // The distance to the nearest of the four edges limits the push whatever its direction, so all
  // eight pushes are equally long and stay in the area. A radius of 60 asks for 75, but with room
  // for 50 the push is 50.
  float room = std::min({home.x - area.x, area.x + area.width - home.x, home.y - area.y,
                         area.y + area.height - home.y}) -
               1;
  return home + way * std::min(stick->radiusThumbArea * kPushBeyondRim, room);
}

std::optional<eng::Vec2> Hands::centreOf(const eng::ObjectRef& control) const {
  if (!control) return std::nullopt;
  const auto* image = control->get<eng::ScreenImage>();
  if (!image) return std::nullopt;
  return middle(image->pixelRect());
}

}  // namespace autoplay
