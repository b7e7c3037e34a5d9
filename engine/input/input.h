// The input of one frame: touches, keys, named buttons and axes.
//
// The platform (or the headless runner) feeds raw events between frames; beginFrame() turns
// them into the frame's snapshot, which stays fixed while the frame runs.
//
// Touches: origin at the bottom-left, y up, visited in index order. A finger whose last event
// was Ended or Canceled stays listed in that frame and is gone in the next; a finger with no
// event in a frame is listed as Stationary at its last point. Nothing quick is lost between two
// frames: a finger that goes down and up (or a key or button pressed and let go) is seen down
// in one frame and up in the next, and a finger that goes down and moves is seen beginning.
//
// Names: keys use the platform's key names ("Escape", "Space", "A", "Left Shift"). The input
// map (assets/input.json) binds keys to named buttons and to the two ends of named axes; a
// button or axis may also be set directly (a game controller, the runner's `button`/`axis`).
// The map's "pad" binds a game controller's buttons to named buttons ("pad": {"x": ["Use",
// "Reload"]}). The map may also name, for a button, the on-screen control it holds down ("touches":
// {button: object}): from the snapshot that sees the button held to the one that sees it let
// go, a finger rests on the middle of that control, wherever the button came from (a key, a
// game controller, the runner's `key` and `button`). beginFrame() is told where controls are;
// a control it cannot find (absent, hidden) is not pressed. These fingers take the ids from
// kHeldControlFinger up, one per entry of the map, and are not told to the journal: replaying
// the keys makes them again.
//
// Pointer capture: a component that steers by drag (the look) asks for it anew in every frame
// it wants it, naming the area the drag lives in; the window then hides and captures the mouse
// and turns its motion into a finger dragged inside that area. A frame without the request
// gives the pointer back. "pointerDragScale" in the map sets how far the finger goes, in dp
// (engine/gui/layout.h), per pixel of mouse motion.
//
// Axes: a stick's or a pair of keys' axis runs from -1 to 1; an axis that counts motion (the
// mouse's pixels, the wheel's notches) says in the map how far it goes in a frame ("most").
// setAxis() holds a value within that and takes one that is not finite as 0.
//
// The gyroscope: setGyro() gives the device's newest rotation rate (radians a second about its
// own axes) and how it is held (engine/input/device_hold.h); the snapshot's gyro() is that rate
// about the screen's axes, held until a newer one. Each axis is held within kMostGyroRate (about
// the fastest a phone's gyroscope measures); a rate that is not finite counts as none,
// and releaseAll() lets it go, so a phone put down or sent to the background turns nothing.
//
// The map's file is checked whole as it is read: each of its keys known, "buttons" an object
// of non-empty lists of key names, each held control and each button a pad button holds a
// button of the map, the drag scale from above 0 to kMostDragScale; checkKeyNames() checks the
// key names against the platform's. Each refusal names the file and the entry.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data_reader.h"
#include "engine/core/math.h"
#include "engine/input/device_hold.h"
#include "engine/input/input_journal.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  // A finger on the screen (the mouse's button is one too); false for the fingers made up for
  // the captured mouse's drag and for held controls, so that a game can tell a touch from keys
  // and a mouse.
  bool byFinger = true;
};

struct InputMap {
  static constexpr float kMostDragScale = 100;
  using KeyNames = std::function<bool(const std::string& name)>;

  std::string file;                                         // where it was read, for messages
  std::map<std::string, std::vector<std::string>> buttons;  // button -> keys
  struct AxisKeys {
    std::vector<std::string> positive, negative;
    float most = 1;  // the largest value either way
  };
  std::map<std::string, AxisKeys> axes;
  // button -> name (or path) of the scene object whose screen image the held button presses
  std::map<std::string, std::string> touches;
  // A game controller's button, by SDL's name for it ("a", "x", "leftshoulder", "start", ...)
  // -> the named buttons it holds down.
  std::map<std::string, std::vector<std::string>> pad;
  // Drag dp per pixel of captured mouse motion.
  float pointerDragScale = 1;

  // Reads the map file `relative` under the data root; throws std::runtime_error naming the
  // file on a missing or bad one.
  static InputMap load(const DataReader& data, const std::string& relative);
  // The same from text; `name` stands for the file in messages.
  static InputMap parse(const std::string& text, const std::string& name);
  // Throws std::runtime_error naming the file, the entry and the key unless every key the map
  // binds is one the platform has.
  void checkKeyNames(const KeyNames& isKeyName) const;
};

class Input {
 public:
  static constexpr int kHeldControlFinger = 1000;
  static constexpr float kMostGyroRate = 40;
  // The middle of a named on-screen control in touch coordinates; none when it is not there.
  using LocateControl = std::function<std::optional<Vec2>(const std::string& control)>;

  const InputMap& map() const { return map_; }
  // Whether the button is held by what has been fed so far (between frames: the next
  // snapshot's value, which button() gives only after beginFrame()).
  bool held(const std::string& button) const {
    return buttonIn(button, heldKeys_.now, heldButtons_.now);
  }

  // Asks, for this frame, for the captured pointer to drag a finger inside `dragArea` (touch
  // coordinates: origin bottom-left, y up).
  void capturePointer(const Rect& dragArea) { pointerCapture_ = dragArea; }
  const std::optional<Rect>& pointerCapture() const { return pointerCapture_; }

  // The frame's snapshot.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool key(const std::string& name) const { return keys_.count(name) > 0; }
  bool keyDown(const std::string& name) const;
  // keyDown for one taker: true to the first caller in a frame in which the key went down and
  // false to every later one, so that a press taps one control and not also the control that
  // the first tap just showed.
  bool takeKeyDown(const std::string& name);
  bool keyUp(const std::string& name) const;
  bool button(const std::string& name) const;
  bool buttonDown(const std::string& name) const;
  bool buttonUp(const std::string& name) const;
  float axis(const std::string& name) const;
  // Radians a second about the screen's axes (x right, y up, z towards the player).
  Vec3 gyro() const { return gyro_; }

 protected:
  // What the runtime and the platform feed, published by InputFeed below; a component reads the
  // snapshot and cannot feed it.
  void setMap(InputMap map) { map_ = std::move(map); }
  // Everything fed from now on is also told to `journal` (null: nobody), releaseAll() as the
  // let-go of each thing it lets go.
  void setJournal(InputJournal* journal) { journal_ = journal; }

  // Feeding, between frames.
  void setKey(const std::string& name, bool down);
  void setButton(const std::string& name, bool down);
  void setAxis(const std::string& name, float value);
  void touch(int fingerId, TouchPhase phase, Vec2 position, bool byFinger = true);
  void setGyro(Vec3 deviceRate, DeviceHold hold);
  void releaseAll();
  // The runtime calls this at the start of each frame, saying where the held controls are
  // (none: nothing is on screen); it also drops the pointer capture.
  void beginFrame(const LocateControl& locate = {});

 private:
  bool buttonIn(const std::string& name, const std::set<std::string>& keys,
                const std::set<std::string>& buttons) const;

  InputMap map_;
  // Keys or buttons held between frames; a let-go of one pressed since the last frame waits for
  // the frame after.
  struct Held {
    std::set<std::string> now, fresh, letGoLater;
    void set(const std::string& name, bool down);
    void clear();
    void settle();  // after a snapshot
  };
  void applyTouches();
  void pressHeldControls(const LocateControl& locate);

  Held heldKeys_, heldButtons_;
  std::map<std::string, float> setAxes_;
  std::vector<Touch> fingers_;                 // last known state of each finger, in down order
  std::vector<Touch> pendingTouches_;          // events since the last frame
  std::map<std::string, Touch> heldControls_;  // by button: the finger resting on its control

  std::set<std::string> keys_, previousKeys_, takenKeys_;
  std::set<std::string> buttons_, previousButtons_;
  std::vector<Touch> touches_;
  std::optional<Rect> pointerCapture_;
  Vec3 fedGyro_{0, 0, 0}, gyro_{0, 0, 0};
  InputJournal* journal_ = nullptr;
};

// The input as its owner holds it: the runtime, the platform's event pump, the runner and tests.
class InputFeed final : public Input {
 public:
  using Input::beginFrame;
  using Input::releaseAll;
  using Input::setAxis;
  using Input::setButton;
  using Input::setGyro;
  using Input::setJournal;
  using Input::setKey;
  using Input::setMap;
  using Input::touch;
};

}  // namespace eng
