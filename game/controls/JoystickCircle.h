// The on-screen thumb joystick: a circle and a knob, two screen-space images (the circle on the
// joystick's own object, the knob below it). It claims the first finger found inside
// areaAvailable while free (landing there or sliding in), and turns that finger's offset from
// the circle's centre into an angle, a unit direction and a force from 0 to 1.
//
// Contracts:
// - outputAngleRad is 0 straight up and grows towards +x; outputXY is the unit direction of
//   the finger whatever its distance ((0, 1) at the centre), (0, 0) once released.
// - The touch phase is not examined: the joystick stays held while the holding finger is listed
//   inside the area, and resets in the first frame it is listed outside or not at all.
// - In dynamic mode the circle jumps to where the finger lands, and the outputs keep their
//   released values in that frame.
// - Fades and the knob's glide back are routines on scaled time that are never cancelled; one
//   started while another runs on the same image runs alongside it.
// - A joystick can switch a second one on while held and off when released; an inactive one
//   resets once and then ignores touches.
//
// Scene keys: isActive, isDynamicLocation, touchOffsetRatio, areaAvailableRatio,
// isThumbAreaAlwaysVisible, isThumbFingerAlwaysVisible, timeFadeInThumbArea,
// timeFadeOutThumbArea, timeFadeInThumbFinger, timeFadeOutThumbFinger, timeReturnBackOrigin,
// radiusThumbAreaRatio (0: half the circle's on-screen width, from its object's scale x),
// otherJoystickToControl, forceOutputType; the working fields (thumbComponents, guiThumbArea,
// guiThumbFinger, touchOffset, areaAvailable, radiusThumbArea, positionInitialThumbArea,
// lastFingerId, isResetPreviously, the initial alphas, touchPositionFinger, isHitOnRect,
// hasTouchOnButton) print, and are worked out again at the first frame. Operations: Disable,
// Reset.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/screen_image.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/sched/routine.h"

enum class OutputForceType : int32_t { Linear = 0, Cubic = 1, Exponential = 2 };

class JoystickCircle : public eng::Component {
 public:
  std::vector<eng::Ref<eng::ScreenImage>> thumbComponents;
  eng::Ref<eng::ScreenImage> guiThumbArea;
  eng::Ref<eng::ScreenImage> guiThumbFinger;
  bool isActive = true;
  bool isDynamicLocation = true;
  eng::Vec2 touchOffsetRatio{0, 0};
  eng::Vec2 touchOffset{0, 0};
  eng::Rect areaAvailable;
  eng::Rect areaAvailableRatio{0.5f, 0.5f, 0.5f, 1};
  bool isThumbAreaAlwaysVisible = false;
  bool isThumbFingerAlwaysVisible = false;
  float timeFadeInThumbArea = 0.4f;
  float timeFadeOutThumbArea = 0.4f;
  float timeFadeInThumbFinger = 0.4f;
  float timeFadeOutThumbFinger = 0.4f;
  float timeReturnBackOrigin = 0.2f;
  float radiusThumbAreaRatio = 0;
  float radiusThumbArea = 0;
  eng::Vec2 positionInitialThumbArea{0, 0};
  eng::Ref<JoystickCircle> otherJoystickToControl;
  OutputForceType forceOutputType = OutputForceType::Linear;
  float outputAngleRad = 0;
  eng::Vec2 outputXY{0, 0};
  float outputForce = 0;
  int lastFingerId = -1;
  bool isResetPreviously = true;
  float alphaInitialThumbArea = 0;
  float alphaInitialThumbFinger = 0;
  eng::Touch touch;
  eng::Vec2 touchPositionFinger{0, 0};
  bool isHitOnRect = false;
  bool hasTouchOnButton = false;

  void onFirstFrame() override;
  // Scene start's measures again, for the screen as it is now: areaAvailable and touchOffset
  // from their ratios, the radius, and the circle's resting centre from its image. For a
  // layout that moves or resizes the joystick after it has started.
  void fitToScreen();
  virtual void Disable();
  virtual void Reset();
  virtual eng::Routine ReturnBackThumbFingerToOrigin(float seconds);
  // Points in touch pixels (origin bottom-left).
  virtual void showThumbArea(eng::Vec2 centre);
  virtual void showThumbFinger(eng::Vec2 point);
  virtual eng::Routine fadeIn(eng::Ref<eng::ScreenImage> image, float seconds, float alpha);
  virtual eng::Routine fadeOut(eng::Ref<eng::ScreenImage> image, float seconds, float alpha);
  void onFrame() override;
  virtual void TouchControlForJoystick();

  static void describe(eng::Describe<JoystickCircle>& d);

 private:
  enum class Step { Frame, Hundredth };
  // The two fades differ only in how long they wait between steps.
  eng::Routine fade(eng::Ref<eng::ScreenImage> image, float seconds, float alpha, Step step);
  void claim();
  void fadeBoth(bool in);
  float forceAt(float ratio);

  eng::Vec2 screen_{0, 0};
};
