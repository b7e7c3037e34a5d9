// The host activity of the windowed desktop build: visible stand-ins for the advertisements
// a phone would show, so every ad path of the game can be played through on a desktop.
//
// A desktop has no ad network, so a desktop player sees no interstitial unless the window was
// asked for them (interstitialStandIns, for trying the ad flows); the rewarded video is always
// stood in for, since the free points the player asked for come with it.
//
// It speaks the same method names as the Android activity (android/.../AdHost.java):
//   "ShowChaPing" N   with interstitialStandIns: an interstitial stand-in, up until its close
//                     control is used; without: only logged
//   "ShowVideoAD" N   a rewarded-video stand-in counting down 5 s of real time; at the end it
//                     closes and posts {"AndroidAdsBridge", "VideoHandleAds", "finished"}, as
//                     the activity reports a finished video; closed early it posts nothing
//   "OutGame" 1       asks the window to quit (quitRequested())
//   anything else     only logged
// Every call is logged as "[host] METHOD" or "[host] METHOD ARG". While a stand-in is up, a
// further show request is logged and dropped, so a running video keeps its reward.
//
// Contracts:
// - Main thread only: call(), update() and draw() run in the window loop's thread (post() and
//   takeMessages() keep the base class's any-thread guarantee).
// - No SDL or GL: update() reads an Input snapshot the window fills, draw() adds retained
//   items in screen pixels (top-left origin) to a Gui's list for the window to render on top.
// - Time is what update() is given: real seconds, unaffected by the game's time scale.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/host/host.h"

namespace eng {

class Gui;
class Input;

class DesktopHost : public Host {
 public:
  using Sink = std::function<void(const std::string&)>;

  static constexpr float kVideoSeconds = 5;
  static constexpr const char* kRewardObject = "AndroidAdsBridge";
  static constexpr const char* kRewardOperation = "VideoHandleAds";
  static constexpr const char* kRewardResult = "finished";

  explicit DesktopHost(Sink log = {}, bool interstitialStandIns = false)
      : log_(std::move(log)), interstitialStandIns_(interstitialStandIns) {}

  void call(const std::string& method) override;
  void call(const std::string& method, int argument) override;

  // One window frame: `unscaledDt` real seconds; a touch that ends inside the close control
  // closes the stand-in; `screen` is the drawable size in pixels.
  void update(float unscaledDt, const Input& input, Vec2 screen);
  // The stand-in, if one is up: backdrop "ad_backdrop", a label, the close control ("button"
  // image with an "X" label).
  void draw(Gui& gui) const;

  // A stand-in is up: the window keeps the game's input away from the game meanwhile.
  bool showing() const { return showing_ != Stand::None; }
  bool quitRequested() const { return quitRequested_; }

 private:
  enum class Stand { None, Interstitial, Video };

  // In screen pixels, top-left origin: a square in the upper-right corner.
  Rect closeControl() const;

  void show(Stand stand, const std::string& request);
  void write(const std::string& line) const;
  // "Advertisement", or the video's "Reward in N" (whole seconds left, rounded up).
  std::string captionText() const;

  Sink log_;
  bool interstitialStandIns_;
  Stand showing_ = Stand::None;
  float remaining_ = 0;
  bool quitRequested_ = false;
  Vec2 screen_{1280, 800};
};

}  // namespace eng
