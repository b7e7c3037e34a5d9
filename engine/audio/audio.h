// Sound: voices started by name, one-shot clips at a point, and one global pause.
//
//   AudioBackend   what actually makes sound (SDL_mixer in the window build)
//   SilentAudio    makes none and records what would have played, for tests and headless runs
//   Audio          the engine's service: voice ids, the global pause, the listener
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/recent_lines.h"

#include "engine/core/math.h"

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void start(int voice, const std::string& clip, float volume, bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual bool playing(int voice) const = 0;
  virtual void pauseAll(bool paused) = 0;
  // Frees what can be made again on next use (generated clips); voices sounding keep theirs.
  virtual void dropCaches() {}
};

class SilentAudio : public AudioBackend {
 public:
  void start(int voice, const std::string& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool playing(int voice) const override;
  void pauseAll(bool paused) override { paused_ = paused; }
  void dropCaches() override { ++cacheDrops_; }

  // "play CLIP" and "stop CLIP" lines, the newest kKeptEvents of them, oldest first.
  static constexpr size_t kKeptEvents = 100000;
  // A one-shot is over at once; the newest this many are still named by a stop.
  static constexpr size_t kKeptOneShots = 256;
  const std::vector<std::string>& events() const { return events_.lines(); }
  bool paused() const { return paused_; }
  // How often it was asked to drop its caches (it keeps none).
  int cacheDrops() const { return cacheDrops_; }

 private:
  struct Voice {
    std::string clip;
    bool loop;
  };
  std::map<int, Voice> voices_;  // by id: every loop not stopped, and the kept one-shots
  std::deque<int> oneShots_;     // the kept one-shots' ids, oldest first
  RecentLines events_{kKeptEvents};
  bool paused_ = false;
  int cacheDrops_ = 0;
};

class Audio {
 public:
  explicit Audio(AudioBackend& backend) : backend_(backend) {}

  // Returns the voice id, for stop() and playing().
  int play(const std::string& clip, float volume = 1, bool loop = false);
  // A clip that plays once from a point; farther from the listener is quieter.
  void playAt(const std::string& clip, Vec3 position, float volume = 1);
  void stop(int voice) { backend_.stop(voice); }
  bool playing(int voice) const { return voice > 0 && backend_.playing(voice); }

  // The global pause: everything stops sounding until it is lifted. Survives scene loads.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  void setListener(Vec3 position) { listener_ = position; }

 private:
  // Low memory: the backend frees what it can make again. The app's life answers the event with
  // it (engine/lifecycle/app_lifecycle.h); a component cannot drop the caches.
  friend class AppLifecycle;
  void dropCaches() { backend_.dropCaches(); }

  AudioBackend& backend_;
  int nextVoice_ = 1;
  bool paused_ = false;
  Vec3 listener_{0, 0, 0};
};

}  // namespace eng
