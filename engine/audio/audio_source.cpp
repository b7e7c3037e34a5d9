/*
 * Each component holds at most one voice: Play stores the id that Stop and isPlaying later use,
 * and 0 means none.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/services.h"

namespace eng {

void AudioSource::Play() {
  // Without this, a looping voice would sound on with its id lost, as the next line overwrites it.
  Stop();
  voice_ = rt().audio().play(clip, volume, loop);
}

void AudioSource::Stop() {
  if (voice_) rt().audio().stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return rt().audio().playing(voice_);
}

void AudioSource::onEnable() {
  if (playOnStart) Play();
}

void AudioSource::onDisable() {
  Stop();
}

void AudioSource::describe(Describe<AudioSource>& d) {
  d.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnStart", &AudioSource::playOnStart)
      .op("Play", &AudioSource::Play)
      .op("Stop", &AudioSource::Stop);
}

}  // namespace eng
