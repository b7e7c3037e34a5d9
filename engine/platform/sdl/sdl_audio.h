// Sound through SDL_mixer: clips by name from the game's sound book (engine/audio/sound_book.h),
// each voice on a mixer channel, and the global pause as a pause of every channel (voices started
// while paused start paused). A clip is synthesised on first use and kept; dropCaches() frees every
// clip no channel is playing (a looping or paused voice keeps its own), to be synthesised again on
// next use.
//
// openAudio() returns this backend when a sound device opens, and otherwise (a machine with no
// sound card, CI) eng::SilentAudio after one log line. SDL_AUDIODRIVER=dummy opens a device
// that plays into nothing, in real time.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_book.h"

namespace eng {
class Log;
}

namespace eng::sdl {

class SdlAudio : public AudioBackend {
 public:
  // Needs the mixer open (openAudio does it).
  SdlAudio(Log& log, SoundBook sounds);
  ~SdlAudio() override;

  void start(int voice, const std::string& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool playing(int voice) const override;
  void pauseAll(bool paused) override;
  void dropCaches() override;

  size_t cachedClips() const { return clips_.size(); }

 private:
  struct Clip {
    std::vector<Sint16> samples;  // interleaved, in the device's format
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunk(const std::string& name);
  int channelOf(int voice) const;

  Log& log_;
  SoundBook sounds_;
  int sampleRate_ = 0, speakers_ = 0;
  bool paused_ = false;
  std::map<std::string, Clip> clips_;
  std::set<std::string> unknown_;
  std::vector<int> owners_;  // the voice on each channel
};

std::unique_ptr<AudioBackend> openAudio(Log& log, SoundBook sounds);

}  // namespace eng::sdl
