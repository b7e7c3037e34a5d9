// A sound attached to a scene object.
//
// Scene keys: "clip" (a sound's name), "volume", "loop", "playOnStart".
// Operations: "Play", "Stop".
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace eng {

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnStart = false;

  void Play();
  void Stop();
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;
  static void describe(Describe<AudioSource>& d);

 private:
  int voice_ = 0;
};

}  // namespace eng
