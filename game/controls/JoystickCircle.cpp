/*
 * Runs a touch joystick from raw touches to an angle, a direction and a force. The first frame
 * finds the two images and turns the screen ratios into pixels; after that each frame looks
 * through the touches, claims or follows one finger, and resets once that finger is gone.
 * lastFingerId says who holds the joystick (-1 for nobody), and isResetPreviously keeps an idle
 * one from resetting again. Image positions are fractions of the screen, while touches, the
 * centre, the radius and the knob's inset are in pixels.
 */
#include "game/controls/JoystickCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/field_codecs.h"
#include "engine/sched/scheduler.h"
#include "engine/services.h"

namespace {

// Visits an object's own components before its children, which puts the circle ahead of the knob
// below it. It only appends, so the caller clears the list first.
void collectImages(eng::SceneObject& object, std::vector<eng::Ref<eng::ScreenImage>>& out) {
  for (auto& c : object.components())
    if (auto* image = dynamic_cast<eng::ScreenImage*>(c.get())) out.emplace_back(image);
  for (eng::SceneObject* child : object.children()) collectImages(*child, out);
}

// How far `t` is through `length`; a length of 0 is over at once.
float through(float t, float length) {
  return length > 0 ? t / length : 1;
}

}  // namespace

void JoystickCircle::onFirstFrame() {
  thumbComponents.clear();
  collectImages(object(), thumbComponents);
  // Only the first two images are used; further ones are collected and left alone.
  if (thumbComponents.size() < 2) {
    reportError("a joystick needs two ScreenImages, circle then knob");
    setEnabled(false);
    return;
  }
  guiThumbArea = thumbComponents[0];
  guiThumbFinger = thumbComponents[1];
  // The alphas are the targets of later fade-ins, so they must be read before the images are
  // hidden below.
  alphaInitialThumbArea = guiThumbArea->color.a;
  alphaInitialThumbFinger = guiThumbFinger->color.a;
  fitToScreen();
  if (!isThumbAreaAlwaysVisible) guiThumbArea->color.a = 0;
  if (!isThumbFingerAlwaysVisible) guiThumbFinger->color.a = 0;
}

// Does nothing until onFirstFrame has found the images. It must run again after a change of screen
// size, because showThumbArea divides by the screen_ stored here.
void JoystickCircle::fitToScreen() {
  if (!guiThumbArea) return;
  screen_ = rt().screen();
  const float w = screen_.x, h = screen_.y;
  const eng::Rect& ratio = areaAvailableRatio;
  areaAvailable = {ratio.x * w, ratio.y * h, ratio.width * w, ratio.height * h};
  touchOffset = {touchOffsetRatio.x * w, touchOffsetRatio.y * h};
  radiusThumbArea = radiusThumbAreaRatio * w;
  // Without a positive ratio the image sets the radius: a scale x of 0.2 on a screen 1000 wide
  // gives 100 pixels.
  if (!(radiusThumbArea > 0)) radiusThumbArea = guiThumbArea->object().local().scale.x * w * 0.5f;
  positionInitialThumbArea = {guiThumbArea->position.x * w, guiThumbArea->position.y * h};
}

void JoystickCircle::Disable() {
  object().setActive(false);
}

// Callers set isResetPreviously themselves. Freeing lastFingerId means that a finger still inside
// the area claims the joystick again at the next scan, as can happen when Reset is called by name.
void JoystickCircle::Reset() {
  if (otherJoystickToControl) otherJoystickToControl->isActive = false;
  rt().scheduler().start(*this, ReturnBackThumbFingerToOrigin(timeReturnBackOrigin));
  outputAngleRad = 0;
  outputForce = 0;
  outputXY = {0, 0};
  lastFingerId = -1;
  fadeBoth(false);
}

eng::Routine JoystickCircle::ReturnBackThumbFingerToOrigin(float seconds) {
  eng::Ref<eng::ScreenImage> knob = guiThumbFinger;
  if (!knob) co_return;
  const float x0 = knob->inset.x, y0 = knob->inset.y;
  float t = 0;
  // The last step is taken with t beyond seconds, and the clamp makes its q exactly 1, so the knob
  // ends at inset 0 instead of overshooting. With seconds at 0 the first step already gets there.
  while (t <= seconds) {
    t += rt().time().deltaTime();
    float q = std::clamp(through(t, seconds), 0.f, 1.f);
    // The image may have gone during the wait, so the reference is tested again before each write.
    if (!knob) co_return;
    knob->inset.x = x0 - q * x0;
    knob->inset.y = y0 - y0 * q;
    co_await eng::WaitFrame{};
  }
}

// Circle and knob get the same position, so the knob's inset is its offset from the centre. The
// centre is also kept in pixels, as showThumbFinger measures from it.
void JoystickCircle::showThumbArea(eng::Vec2 centre) {
  eng::Vec2 normalised = centre / screen_;
  guiThumbArea->position = normalised;
  guiThumbFinger->position = normalised;
  positionInitialThumbArea = centre;
}

// With radius 100, an offset of (30, 40) has distance 50: direction (0.6, 0.8), linear force 0.5,
// knob under the finger. An offset of (90, 120) has distance 150: same direction, force 1, knob
// held on the rim at (60, 80).
void JoystickCircle::showThumbFinger(eng::Vec2 point) {
  const eng::Vec2 offset = point - positionInitialThumbArea;
  const float distance = glm::length(offset);
  const float r = radiusThumbArea;
  // x comes first, unlike the usual order, so that the angle is measured from straight up; sine
  // then gives x and cosine gives y.
  outputAngleRad = std::atan2(offset.x, offset.y);
  outputXY = {std::sin(outputAngleRad), std::cos(outputAngleRad)};
  eng::Rect& knob = guiThumbFinger->inset;
  if (distance > r) {
    outputForce = 1;
    knob.x = r * std::sin(outputAngleRad);
    knob.y = r * std::cos(outputAngleRad);
  } else {
    // With a radius of 0 only a distance of 0 gets here, and the test avoids 0 / 0.
    outputForce = forceAt(r > 0 ? distance / r : 0);
    knob.x = offset.x;
    knob.y = offset.y;
  }
  if (otherJoystickToControl && !otherJoystickToControl->isActive)
    otherJoystickToControl->isActive = true;
}

// Each curve maps 0 to 0 and 1 to 1. For a ratio of 0.5, Linear gives 0.5, Cubic, which squares,
// gives 0.25, and Exponential gives about 0.38, its divisor being e - 1.
float JoystickCircle::forceAt(float ratio) {
  switch (forceOutputType) {
    case OutputForceType::Linear:
      return ratio;
    case OutputForceType::Cubic:
      return ratio * ratio;
    case OutputForceType::Exponential:
      return (std::exp(ratio) - 1) / 1.7182817f;
  }
  rt().log().write("Error - Unknown output force Type " +
                   eng::formatNumber(static_cast<int>(forceOutputType)));
  // An unknown type leaves the force at its previous value.
  return outputForce;
}

eng::Routine JoystickCircle::fadeIn(eng::Ref<eng::ScreenImage> image, float seconds, float alpha) {
  return fade(image, seconds, alpha, Step::Hundredth);
}

eng::Routine JoystickCircle::fadeOut(eng::Ref<eng::ScreenImage> image, float seconds, float alpha) {
  return fade(image, seconds, alpha, Step::Frame);
}

eng::Routine JoystickCircle::fade(eng::Ref<eng::ScreenImage> image, float seconds, float alpha,
                                  Step step) {
  if (!image) co_return;
  // Starting from the present alpha, not from 0 or full, lets a fade that begins halfway through
  // another go on without a jump.
  const float a0 = image->color.a;
  float t = 0;
  while (t <= seconds) {
    t += rt().time().deltaTime();
    if (!image) co_return;
    // Unclamped: the last step may pass the target; the assignment after the loop settles it.
    image->color.a = a0 + through(t, seconds) * (alpha - a0);
    if (step == Step::Hundredth)
      co_await eng::WaitSeconds{0.01f};
    else
      co_await eng::WaitFrame{};
  }
  if (image) image->color.a = alpha;
}

// An image marked always visible is skipped in both directions, so its alpha stays as the scene
// set it.
void JoystickCircle::fadeBoth(bool in) {
  eng::Scheduler& s = rt().scheduler();
  if (!isThumbAreaAlwaysVisible)
    s.start(*this, in ? fadeIn(guiThumbArea, timeFadeInThumbArea, alphaInitialThumbArea)
                      : fadeOut(guiThumbArea, timeFadeOutThumbArea, 0));
  if (!isThumbFingerAlwaysVisible)
    s.start(*this, in ? fadeIn(guiThumbFinger, timeFadeInThumbFinger, alphaInitialThumbFinger)
                      : fadeOut(guiThumbFinger, timeFadeOutThumbFinger, 0));
}

void JoystickCircle::onFrame() {
  if (!present(guiThumbArea, "guiThumbArea") || !present(guiThumbFinger, "guiThumbFinger")) return;
  if (isActive) {
    TouchControlForJoystick();
  } else if (!isResetPreviously) {
    Reset();
    isResetPreviously = true;
  }
}

void JoystickCircle::TouchControlForJoystick() {
  const std::vector<eng::Touch>& touches = rt().input().touches();
  if (!touches.empty()) {
    // The hold has to be proved anew in each frame with touches: unless the loop finds the holding
    // finger inside the area, the code after it resets.
    hasTouchOnButton = false;
    isResetPreviously = false;
    for (const eng::Touch& t : touches) {
      // These members are overwritten for each touch, so after the loop they describe the last one
      // listed, which need not be the holder. claim() relies on them.
      touch = t;
      touchPositionFinger = t.position - touchOffset;
      // The area is tested with the raw position; the offset shifts only where circle and knob are
      // drawn and measured.
      isHitOnRect = areaAvailable.containsHalfOpen(t.position);
      if (isHitOnRect && lastFingerId == -1) {
        claim();
      } else if (isHitOnRect && t.fingerId == lastFingerId) {
        hasTouchOnButton = true;
        showThumbFinger(touchPositionFinger);
      } else if (t.fingerId == lastFingerId) {
        Reset();  // the holding finger has left the area
        // The joystick is free again here, so a finger later in the list that is inside the area
        // can claim it in this same frame.
        isResetPreviously = true;
      }
    }
    if (hasTouchOnButton) return;
  }
  // With no touches, one reset is enough; without this return the glide and the fades would be
  // started again every frame.
  if (touches.empty() && isResetPreviously) return;
  Reset();
  isResetPreviously = true;
}

void JoystickCircle::claim() {
  hasTouchOnButton = true;
  lastFingerId = touch.fingerId;
  fadeBoth(true);
  // A dynamic circle is centred on the finger, so there is no offset to measure yet; a fixed one
  // gives its outputs in this very frame.
  if (isDynamicLocation)
    showThumbArea(touchPositionFinger);
  else
    showThumbFinger(touchPositionFinger);
}

// A scene value for radiusThumbArea does not last, because fitToScreen overwrites it;
// radiusThumbAreaRatio is the one to set.
void JoystickCircle::describe(eng::Describe<JoystickCircle>& d) {
  d.field("isActive", &JoystickCircle::isActive)
      .field("isDynamicLocation", &JoystickCircle::isDynamicLocation)
      .field("touchOffsetRatio", &JoystickCircle::touchOffsetRatio)
      .field("areaAvailableRatio", &JoystickCircle::areaAvailableRatio)
      .field("isThumbAreaAlwaysVisible", &JoystickCircle::isThumbAreaAlwaysVisible)
      .field("isThumbFingerAlwaysVisible", &JoystickCircle::isThumbFingerAlwaysVisible)
      .field("timeFadeInThumbArea", &JoystickCircle::timeFadeInThumbArea)
      .field("timeFadeOutThumbArea", &JoystickCircle::timeFadeOutThumbArea)
      .field("timeFadeInThumbFinger", &JoystickCircle::timeFadeInThumbFinger)
      .field("timeFadeOutThumbFinger", &JoystickCircle::timeFadeOutThumbFinger)
      .field("timeReturnBackOrigin", &JoystickCircle::timeReturnBackOrigin)
      .field("radiusThumbAreaRatio", &JoystickCircle::radiusThumbAreaRatio)
      .field("radiusThumbArea", &JoystickCircle::radiusThumbArea)
      .field("otherJoystickToControl", &JoystickCircle::otherJoystickToControl)
      .field("forceOutputType", &JoystickCircle::forceOutputType)
      .field("outputAngleRad", &JoystickCircle::outputAngleRad)
      .field("outputXY", &JoystickCircle::outputXY)
      .field("outputForce", &JoystickCircle::outputForce)
      .field("lastFingerId", &JoystickCircle::lastFingerId)
      .field("thumbComponents", &JoystickCircle::thumbComponents)
      .field("guiThumbArea", &JoystickCircle::guiThumbArea)
      .field("guiThumbFinger", &JoystickCircle::guiThumbFinger)
      .field("touchOffset", &JoystickCircle::touchOffset)
      .field("areaAvailable", &JoystickCircle::areaAvailable)
      .field("positionInitialThumbArea", &JoystickCircle::positionInitialThumbArea)
      .field("isResetPreviously", &JoystickCircle::isResetPreviously)
      .field("alphaInitialThumbArea", &JoystickCircle::alphaInitialThumbArea)
      .field("alphaInitialThumbFinger", &JoystickCircle::alphaInitialThumbFinger)
      .field("touchPositionFinger", &JoystickCircle::touchPositionFinger)
      .field("isHitOnRect", &JoystickCircle::isHitOnRect)
      .field("hasTouchOnButton", &JoystickCircle::hasTouchOnButton)
      .op("Disable", &JoystickCircle::Disable)
      .op("Reset", &JoystickCircle::Reset);
}
