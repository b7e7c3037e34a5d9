/*
 * Turns the bot's wishes for the current frame into touch events on the engine's input. The
 * setters only store a wish; feed() then compares it with the finger's remembered state and sends
 * an event where the two differ. The look drag lasts for one feed, while the walk direction and
 * the held fire button stay in force until they are changed.
 */
#include "tools/autoplay/hands.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/screen_image.h"
#include "game/controls/InputControl.h"

namespace autoplay {
namespace {

enum Finger { kLookFinger = 11, kThumb, kFireFinger, kUseFinger, kNextFinger, kPreviousFinger };

// How far inside the look area the look finger keeps.
constexpr float kLookMargin = 40;
// How far past the joystick's rim a push goes, as a share of its radius.
constexpr float kPushBeyondRim = 1.25f;

eng::Rect shrunk(const eng::Rect& r, float by) {
  return {r.x + by, r.y + by, std::max(0.f, r.width - 2 * by), std::max(0.f, r.height - 2 * by)};
}

eng::Vec2 middle(const eng::Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

Hands::Hands(eng::Runtime& rt, const InputControl& hub)
    : rt_(rt),
      hub_(hub),
      fire_{kFireFinger, hub.FireButton},
      use_{kUseFinger, hub.reLoadButton},
      next_{kNextFinger, hub.nextWeaponButton},
      previous_{kPreviousFinger, hub.previousWeaponButton} {}

// A request made while the button is still counting down or held is dropped, not queued. With
// kPressFrames at 4, the first feed sends Began, the next three hold, and the fifth sends Ended.
void Hands::press(Button& b) {
  if (b.frames == 0 && !b.down) b.frames = kPressFrames;
}

void Hands::feed() {
  feedLook();
  feedWalk();
  feedButton(fire_);
  feedButton(use_);
  feedButton(next_);
  feedButton(previous_);
  look_ = {0, 0};
}

void Hands::feedLook() {
  if (!hub_.Aiming) return;
  eng::Rect area = shrunk(hub_.Aiming->AreaTouch, kLookMargin);
  // Never where the joystick could take the finger for its own.
  if (hub_.joystick) {
    float joystickRight = hub_.joystick->areaAvailable.x + hub_.joystick->areaAvailable.width;
    // With the area starting at 340 and the joystick ending at 400, the cut is 400 + 40 - 340 =
    // 100, taken off the left side.
    float cut = std::max(0.f, joystickRight + kLookMargin - area.x);
    area.x += cut;
    area.width = std::max(0.f, area.width - cut);
  }
  eng::Input& input = rt_.input();
  if (!lookAt_) {
    lookAt_ = middle(area);
    input.touch(kLookFinger, eng::TouchPhase::Began, *lookAt_);
    return;
  }
  eng::Vec2 next = *lookAt_ + look_;
  // Tested before the zero-drag return, so a finger the area no longer contains is lifted even
  // when no drag is asked for.
  if (!area.containsClosed(next)) {
    input.touch(kLookFinger, eng::TouchPhase::Ended, *lookAt_);
    lookAt_.reset();
    return;
  }
  if (look_ == eng::Vec2(0, 0)) return;
  input.touch(kLookFinger, eng::TouchPhase::Moved, next);
  lookAt_ = next;
}

void Hands::feedWalk() {
  const JoystickCircle* stick = hub_.joystick.get();
  if (!stick || !hub_.Aiming) return;
  const eng::Rect& area = stick->areaAvailable;
  eng::Input& input = rt_.input();
  if (!thumbAt_) {
    // Left of the look area, so the look drag never takes the thumb as it lands.
    float x = std::min(area.x + area.width / 2, hub_.Aiming->AreaTouch.x - 8);
    thumbHome_ = {std::max(area.x + 1, x), area.y + area.height * 0.4f};
    thumbAt_ = thumbHome_;
    input.touch(kThumb, eng::TouchPhase::Began, thumbHome_);
    return;
  }
  eng::Vec2 at = thumbHome_;
  if (walk_) {
    float angle = glm::radians(45.0f * static_cast<float>(*walk_));
    eng::Vec2 way(std::sin(angle), std::cos(angle));
    // Distance from the thumb's home to the nearest edge, less one pixel, so that a push stays
    // inside the joystick's area. A radius of 80 asks for a push of 100, but a room of 60 limits
    // it to 60.
    float room = std::min({thumbHome_.x - area.x, area.x + area.width - thumbHome_.x,
                           thumbHome_.y - area.y, area.y + area.height - thumbHome_.y}) -
                 1;
    at = thumbHome_ + way * std::min(stick->radiusThumbArea * kPushBeyondRim, room);
  }
  if (at == *thumbAt_) return;
  input.touch(kThumb, eng::TouchPhase::Moved, at);
  thumbAt_ = at;
}

std::optional<eng::Vec2> Hands::centreOf(const eng::ObjectRef& control) const {
  if (!control) return std::nullopt;
  const auto* image = control->get<eng::ScreenImage>();
  if (!image) return std::nullopt;
  return middle(image->pixelRect());
}

void Hands::feedButton(Button& b) {
  bool want = b.wanted || b.frames > 0;
  if (b.frames > 0) --b.frames;
  if (want == b.down) return;
  std::optional<eng::Vec2> at = centreOf(b.control);
  // Without an image to aim at, down stays as it was, so a later feed tries the change again if it
  // is still wanted; the press countdown runs on meanwhile.
  if (!at) return;
  rt_.input().touch(b.finger, want ? eng::TouchPhase::Began : eng::TouchPhase::Ended, *at);
  b.down = want;
}

}  // namespace autoplay
