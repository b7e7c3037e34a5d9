// The bot's fingers on the map's on-screen controls. Everything goes in as touches through the
// engine's input, exactly as a player's fingers would; the controls are found where the
// player's input hub and the screen's layout put them on this screen, and nothing of the game
// is changed.
//
// Use: each frame, say what the fingers should do (look, walk, fire, pressUse, switchWeapon),
// then feed() before the frame runs. Each finger sends at most one touch event a frame.
//
// Two kinds of hands (HandStyle):
// - quick (the default): a finger for each control, all down at once if need be, acting in
//   the frame they are told, at the exact (fractional) points asked for. One drags in the look
//   area, one holds the thumb joystick, others press the fire, use and weapon buttons.
// - human: a player's two thumbs. Each thumb is on one control at a time: the left keeps the
//   controls on the left half of the screen (the joystick), the right those on the right half
//   (the look area, fire, use, the weapon buttons); going from one control to another lifts the
//   thumb and puts it down kThumbTravel later; where the game lets the finger on FIRE turn
//   the view too (the hub's fireLooks), the right thumb drags there while it fires. The hands
//   carry out what they were told
//   kReaction seconds after they were told it, touch whole pixels only, and every point a
//   thumb touches wobbles by up to kJitter pixels each frame, as a held thumb does on glass.
//
// Contracts:
// - look() drags by the given pixels in the look area; the finger is put down in the middle of
//   the area the first time, and lifted and put down there again before a drag would take it
//   out. Quick fingers lose that frame's drag, as a player's would; a thumb keeps what it still
//   owes and drags it once it is down again. lookInFlight() is the drag told but not yet
//   made, which a caller aiming by where the view is must count as done.
// - walk() pushes the joystick in one of eight directions, 45 degrees apart, counted
//   clockwise from straight ahead (0 ahead, 2 right, 4 back, 6 left), past the joystick's rim
//   so its pull is full; none lets it rest at its centre. The thumb stays down once it has
//   landed, so the joystick keeps the centre it took then.
// - fire(true) keeps a finger on the fire button, fire(false) lifts it.
// - pressUse() and switchWeapon() give their button one short press of kPressFrames frames; a
//   new one waits until the last press has been let go. pressing() is true from the moment a
//   press is asked for until it is let go.
// - Human hands draw their jitter from a random source of their own, seeded by the style: the
//   game's random draws are not touched, and the same seed plays the same.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/random.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"

class InputControl;

namespace autoplay {

struct HandStyle {
  bool human = false;
  uint64_t seed = 1;  // the jitter's
};

class Hands {
 public:
  static constexpr int kPressFrames = 4;
  static constexpr double kReaction = 0.25;
  static constexpr double kThumbTravel = 0.1;
  static constexpr int kJitter = 1;

  // The controls of the player whose hub is `hub`.
  Hands(eng::Runtime& rt, const InputControl& hub, HandStyle style = {});

  void look(eng::Vec2 pixels) { told_.look += pixels; }
  void walk(std::optional<int> direction) { told_.walk = direction; }
  void fire(bool held) { told_.fire = held; }
  void pressUse() { ask(Spot::Use); }
  // Next (+1) or previous (-1) weapon.
  void switchWeapon(int way) { ask(way > 0 ? Spot::Next : Spot::Previous); }
  bool pressing() const;
  eng::Vec2 lookInFlight() const;

  void feed();

 private:
  // A control a finger or thumb can be on; None: not on any (for an order: no press).
  enum class Spot { None, Look, Joystick, Fire, Use, Next, Previous };

  // What the hands were told in one frame, and when.
  struct Order {
    double at = 0;
    eng::Vec2 look{0, 0};
    std::optional<int> walk;
    bool fire = false;
    Spot press = Spot::None;  // Use, Next or Previous
  };

  struct Button {
    int finger;
    eng::ObjectRef control;
    bool wanted = false;
    bool down = false;
    int frames = 0;  // frames a short press still holds
  };

  // Where a thumb is: on a control (down), or on its way to one.
  struct Thumb {
    int finger;
    Spot home;
    Spot on = Spot::None;
    double landsAt = 0;
    eng::Vec2 point{0, 0};     // where the thumb means to touch
    eng::Vec2 reported{0, 0};  // where the screen last said it touched
  };

  void ask(Spot button);
  void carryOut(const Order& order);
  static void press(Button& b);

  // Quick fingers.
  void feedQuick();
  void feedLook();
  void feedWalk();
  void feedButton(Button& b);

  // Thumbs.
  void feedThumb(Thumb& thumb);
  Spot wantedSpot(const Thumb& thumb) const;
  bool onSide(Spot spot, const Thumb& thumb) const;
  std::optional<eng::Vec2> pointOf(Spot spot) const;
  Button* buttonAt(Spot spot);
  const Button* buttonAt(Spot spot) const;
  // Moves the point of a thumb held on `spot`; false when it must lift first (a dragging
  // thumb at the edge of where it may drag).
  bool follow(Thumb& thumb);
  // Drags the thumb by the look owed, inside `within`.
  bool drag(Thumb& thumb, const eng::Rect& within);
  void touchAt(Thumb& thumb, eng::TouchPhase phase);

  eng::Rect lookArea() const;
  eng::Vec2 joystickHome() const;
  std::optional<eng::Vec2> joystickPush() const;
  std::optional<eng::Vec2> centreOf(const eng::ObjectRef& control) const;

  eng::Runtime& rt_;
  const InputControl& hub_;
  HandStyle style_;
  eng::Random jitter_;
  Order told_;                 // this frame's orders so far
  std::deque<Order> waiting_;  // told, not yet carried out (human hands)
  eng::Vec2 lookOwed_{0, 0};   // carried out, not yet dragged
  std::optional<int> walk_;
  std::optional<eng::Vec2> lookAt_;  // where the quick look finger is, while it is down
  std::optional<eng::Vec2> thumbAt_;
  eng::Vec2 thumbHome_{0, 0};
  Button fire_, use_, next_, previous_;
  Thumb left_, right_;
};

}  // namespace autoplay
