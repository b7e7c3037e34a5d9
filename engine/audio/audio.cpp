#include "engine/audio/audio.h"

#include <algorithm>

namespace eng {

void SilentAudio::start(int voice, const std::string& clip, float, bool loop) {
  voices_.push_back({voice, clip, loop});
  events_.push_back("play " + clip);
}

void SilentAudio::stop(int voice) {
  auto it =
      std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  events_.push_back("stop " + it->clip);
  voices_.erase(it);
}

bool SilentAudio::playing(int voice) const {
  // A silent one-shot is over at once; a loop plays until stopped.
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.id == voice && v.loop; });
}

int Audio::play(const std::string& clip, float volume, bool loop) {
  int voice = nextVoice_++;
  backend_.start(voice, clip, volume, loop);
  return voice;
}

void Audio::playAt(const std::string& clip, Vec3 position, float volume) {
  // Full volume within 2 m, fading to nothing at 40 m.
  float d = glm::length(position - listener_);
  float fade = std::clamp(1.f - (d - 2.f) / 38.f, 0.f, 1.f);
  if (fade > 0) play(clip, volume * fade);
}

void Audio::setPaused(bool paused) {
  paused_ = paused;
  backend_.pauseAll(paused);
}

}  // namespace eng
