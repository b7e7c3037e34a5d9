#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"

namespace eng::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;

// The mixer marks a paused channel with the tick count at the pause, so a pause in the first
// millisecond after SDL starts (or in the one where the 32-bit count wraps) would mark nothing and
// the voice would play on. Waiting the count off zero costs at most that millisecond, once.
void pauseChannel(int channel) {
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_Pause(channel);
}

}  // namespace

SdlAudio::SdlAudio(Log& log, SoundBook sounds)
    : log_(log), sounds_(std::move(sounds)), owners_(Mix_AllocateChannels(kChannels), 0) {
  // The device may have been opened at another rate or channel count than asked for.
  Uint16 format = 0;
  if (!Mix_QuerySpec(&sampleRate_, &format, &speakers_)) sampleRate_ = kRate, speakers_ = 2;
}

SdlAudio::~SdlAudio() {
  // Channels stop first because they read the chunks freed next; the sample vectors go last, as
  // members, once the device is closed.
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.chunk;
  // A name that failed once is remembered, so it is logged once and not synthesised again.
  if (unknown_.count(name)) return nullptr;
  std::optional<std::vector<float>> made = sounds_.make(name, sampleRate_);
  if (!made) {
    unknown_.insert(name);
    log_.error("no sound named '" + name + "'");
    return nullptr;
  }
  Clip& clip = clips_[name];
  clip.samples.reserve(made->size() * speakers_);
  // Each mono sample is repeated once per speaker: with 2 speakers, 0.5 becomes 16384, 16384.
  for (float s : *made)
    clip.samples.insert(clip.samples.end(), speakers_, Sint16(std::lround(s * 32767)));
  // The chunk points into the samples, which live as long as the clip.
  clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                 Uint32(clip.samples.size() * sizeof(Sint16)));
  return clip.chunk;
}

void SdlAudio::start(int voice, const std::string& clip, float volume, bool loop) {
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || channel >= int(owners_.size())) return;  // every channel busy: dropped
  owners_[channel] = voice;
  Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  if (paused_) pauseChannel(channel);
}

int SdlAudio::channelOf(int voice) const {
  auto it = std::find(owners_.begin(), owners_.end(), voice);
  return it == owners_.end() ? -1 : int(it - owners_.begin());
}

void SdlAudio::stop(int voice) {
  int channel = channelOf(voice);
  if (channel < 0) return;
  // A sound that ends by itself keeps its owner entry until the channel is reused, which is why
  // playing() also asks the mixer.
  owners_[channel] = 0;
  Mix_HaltChannel(channel);
}

bool SdlAudio::playing(int voice) const {
  int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel);
}

void SdlAudio::pauseAll(bool paused) {
  paused_ = paused;
  if (paused)
    pauseChannel(-1);
  else
    Mix_Resume(-1);
}

void SdlAudio::dropCaches() {
  std::set<Mix_Chunk*> sounding;
  for (int channel = 0; channel < int(owners_.size()); ++channel)
    if (Mix_Playing(channel)) sounding.insert(Mix_GetChunk(channel));
  for (auto it = clips_.begin(); it != clips_.end();) {
    if (sounding.count(it->second.chunk)) {
      ++it;
      continue;
    }
    // The chunk goes before its map entry, whose samples it points into.
    Mix_FreeChunk(it->second.chunk);
    it = clips_.erase(it);
  }
}

std::unique_ptr<AudioBackend> openAudio(Log& log, SoundBook sounds) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    // The error text is read before the subsystem shuts down.
    log.write(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
  }
  return std::make_unique<SdlAudio>(log, std::move(sounds));
}

}  // namespace eng::sdl
