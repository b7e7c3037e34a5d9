// An animation player: named clips, one current clip with its time, and cross-fades.
//
// Scene keys: "clips" (the names this player has), "clip" (the clip it starts playing; "" for
// none), "speed" (playback rate).
// Operations: "Play" (a clip name: switch at once, from its start), "CrossFade" (a clip name:
// fade to it over the default fade length), "Stop".
//
// Time runs on scaled frame time, so a paused game freezes every figure. Clips have no length
// here: the clip file the figures are posed from (engine/render/figure_clips.h) says how a
// clip loops or holds its last frame. Asking for a clip the player does not have logs an error once per
// name and keeps the current clip.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace eng {

class Animator : public Component {
 public:
  static constexpr float kDefaultFade = 0.3f;

  std::vector<std::string> clips{"idle", "walk", "attack", "fall"};
  std::string clip;
  float speed = 1;

  void Play(std::string name);
  // Fading to the clip that is already current changes nothing, so a caller may ask every frame.
  void crossFade(const std::string& name, float seconds = kDefaultFade);
  void CrossFade(std::string name) { crossFade(name); }
  void Stop();

  bool isPlaying() const { return !clip.empty(); }
  bool playing(const std::string& name) const { return isPlaying() && clip == name; }
  const std::string& currentClip() const { return clip; }
  float timeInClip() const { return time_; }
  // The clip being faded out ("" when no fade runs), its time, and the current clip's weight
  // (from 0 at the start of a fade to 1 at its end; 1 when no fade runs).
  const std::string& fadingClip() const { return fromClip_; }
  float fadingTime() const { return fromTime_; }
  float blend() const;

  // Moves every clock on by `seconds` of clip time.
  void advance(float seconds);
  void onFrame() override;
  static void describe(Describe<Animator>& d);

 private:
  bool has(const std::string& name);

  float time_ = 0;
  std::string fromClip_;
  float fromTime_ = 0;
  float fadeLength_ = 0, fadeElapsed_ = 0;
  std::set<std::string> reported_;
};

}  // namespace eng
