/*
 * Numbers voices and hands them to the backend, fading point sounds by distance. The silent
 * backend plays nothing: it keeps a table of voices by id and records a line for each start and
 * each stop that finds its voice.
 */
#include "engine/audio/audio.h"

#include <algorithm>

namespace eng {

void SilentAudio::start(int voice, const std::string& clip, float, bool loop) {
  voices_[voice] = {clip, loop};
  events_.add("play " + clip);
  if (loop) return;
  oneShots_.push_back(voice);
  if (oneShots_.size() <= kKeptOneShots) return;
  auto oldest = voices_.find(oneShots_.front());
  // The id may be gone already through stop(), or may have been started again as a loop, which has
  // to stay.
  if (oldest != voices_.end() && !oldest->second.loop) voices_.erase(oldest);
  oneShots_.pop_front();
}

void SilentAudio::stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  events_.add("stop " + it->second.clip);
  voices_.erase(it);
}

bool SilentAudio::playing(int voice) const {
  // A silent one-shot is over at once; a loop plays until stopped.
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.loop;
}

int Audio::play(const std::string& clip, float volume, bool loop) {
  int voice = nextVoice_++;
  backend_.start(voice, clip, volume, loop);
  return voice;
}

void Audio::playAt(const std::string& clip, Vec3 position, float volume) {
  // Full volume within 2 m, fading to nothing at 40 m.
  float d = glm::length(position - listener_);
  // At 21 m this is 1 - 19/38, half the volume; from 40 m on no voice is started.
  float fade = std::clamp(1.f - (d - 2.f) / 38.f, 0.f, 1.f);
  if (fade > 0) play(clip, volume * fade);
}

void Audio::setPaused(bool paused) {
  paused_ = paused;
  backend_.pauseAll(paused);
}

}  // namespace eng
