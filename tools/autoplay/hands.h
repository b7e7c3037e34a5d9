// The bot's fingers on the map's on-screen controls: one drags in the look area, one holds the
// thumb joystick, and others press the fire, use and weapon buttons. Everything goes in as
// touches through the engine's input, exactly as a player's fingers would; the controls are
// found where the player's input hub says they are, and nothing of the game is changed.
//
// Use: each frame, say what the fingers should do (look, walk, fire, pressUse, switchWeapon),
// then feed() before the frame runs. Each finger sends at most one touch event a frame.
//
// Contracts:
// - look() drags by the given pixels in the look area this frame; the finger is put down in
//   the middle of the area the first time, and lifted and put down there again before a drag
//   would take it out (that frame's drag is lost, as a player's would be).
// - walk() pushes the joystick in one of eight directions, 45 degrees apart, counted
//   clockwise from straight ahead (0 ahead, 2 right, 4 back, 6 left), past the joystick's rim
//   so its pull is full; none lets it rest at its centre. The thumb stays down once it has
//   landed, so the joystick keeps the centre it took then.
// - fire(true) keeps a finger on the fire button, fire(false) lifts it.
// - pressUse() and switchWeapon() give their button one short press; a new one waits until
//   the last press has been let go.
#pragma once

#include <optional>

#include "engine/runtime.h"
#include "engine/scene/object.h"

class InputControl;

namespace autoplay {

class Hands {
 public:
  static constexpr int kPressFrames = 4;

  // The controls of the player whose hub is `hub`.
  Hands(eng::Runtime& rt, const InputControl& hub);

  void look(eng::Vec2 pixels) { look_ = pixels; }
  void walk(std::optional<int> direction) { walk_ = direction; }
  void fire(bool held) { fire_.wanted = held; }
  void pressUse() { press(use_); }
  // Next (+1) or previous (-1) weapon.
  void switchWeapon(int way) { press(way > 0 ? next_ : previous_); }
  bool pressing() const { return use_.frames > 0 || next_.frames > 0 || previous_.frames > 0; }

  void feed();

 private:
  struct Button {
    int finger;
    eng::ObjectRef control;
    bool wanted = false;
    bool down = false;
    int frames = 0;  // frames a short press still holds
  };

  static void press(Button& b);
  void feedLook();
  void feedWalk();
  void feedButton(Button& b);
  std::optional<eng::Vec2> centreOf(const eng::ObjectRef& control) const;

  eng::Runtime& rt_;
  const InputControl& hub_;
  eng::Vec2 look_{0, 0};
  std::optional<int> walk_;
  std::optional<eng::Vec2> lookAt_;  // where the look finger is, while it is down
  std::optional<eng::Vec2> thumbAt_;
  eng::Vec2 thumbHome_{0, 0};
  Button fire_, use_, next_, previous_;
};

}  // namespace autoplay
