// zombie_soak: plays the game headless at full speed with random input for a while and checks
// that nothing breaks and memory does not grow.
//
//   zombie_soak [--seconds S] [--seed N] [--store FILE]
//
// Every frame it may put a finger down, move or lift it, press or release a key, or tap one of
// the buttons on screen; buttons lead from scene to scene as they would for a player, and a scene
// left alone for a minute of play is swapped for a random one; the first minutes visit every
// scene in turn. Resident memory is sampled every ten simulated seconds; after the fifth minute
// it may not exceed the highest sample of the first five by more than 5 %. Prints one line per
// minute, with the memory and the mean real time a frame took over that minute, and exits
// non-zero on growth. The host and the sound are the recording stand-ins, which keep bounded
// records, so what grows is the game's.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/platform/files/data_folder.h"
#include "session/command_line.h"
#include "session/session.h"

namespace {

long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

class RandomPlayer {
 public:
  RandomPlayer(eng::Runtime& rt, uint64_t seed) : rt_(rt), random_(seed) {}

  void act() {
    eng::Vec2 screen = rt_.screen();
    if (chance(0.05f)) touch(screen);
    if (chance(0.02f)) key();
    if (chance(0.01f)) tapAButton();
  }

 private:
  bool chance(float p) { return random_.range(0.0f, 1.0f) < p; }
  float uniform(float lo, float hi) { return random_.range(lo, hi); }

  void touch(eng::Vec2 screen) {
    eng::Vec2 at{uniform(0, screen.x), uniform(0, screen.y)};
    if (!fingerDown_) {
      rt_.input().touch(finger_, eng::TouchPhase::Began, at);
      fingerDown_ = true;
    } else if (chance(0.3f)) {
      rt_.input().touch(finger_, eng::TouchPhase::Ended, at);
      fingerDown_ = false;
      finger_ = finger_ % 5 + 1;
    } else {
      rt_.input().touch(finger_, eng::TouchPhase::Moved, at);
    }
  }

  void key() {
    static const char* keys[] = {"Escape", "Space", "W", "A", "S", "D", "P", "1", "2", "C"};
    const char* k = keys[random_.range(0, 10)];
    rt_.input().setKey(k, !rt_.input().key(k));
  }

  void tapAButton() {
    std::vector<eng::UiButton*> buttons = rt_.scene().findComponents<eng::UiButton>();
    if (buttons.empty()) return;
    buttons[random_.range(0, static_cast<int>(buttons.size()))]->tap();
  }

  eng::Runtime& rt_;
  eng::Random random_;
  int finger_ = 1;
  bool fingerDown_ = false;
};

constexpr const char* kUsage = "usage: zombie_soak [--seconds S] [--seed N] [--store FILE]";

struct SoakRequest {
  double seconds = 120;
  uint64_t seed = 1;
  std::string store = "/tmp/zombie-soak-" + std::to_string(::getpid()) + ".db";
};

// Throws std::invalid_argument saying what is wrong.
SoakRequest parseRequest(int argc, char** argv) {
  SoakRequest r;
  CommandLine words(argc, argv);
  while (!words.done()) {
    const std::string& flag = words.next();
    if (flag == "--seconds")
      r.seconds = words.positive(flag);
    else if (flag == "--seed")
      r.seed = words.whole(flag);
    else if (flag == "--store")
      r.store = words.value(flag);
    else
      CommandLine::unknown(flag);
  }
  return r;
}

int soak(const SoakRequest& request) {
  const double seconds = request.seconds;
  const uint64_t seed = request.seed;
  const std::string& store = request.store;
  eng::LogOwner log;
  log.setCapacity(2000);
  SessionParts parts{eng::findDataFolder(), store, std::make_unique<eng::RecordingHost>(),
                     std::make_unique<eng::SilentAudio>()};
  Session session(std::move(parts), log);
  eng::Runtime& rt = session.runtime();
  rt.random().seed(seed);
  rt.loadNow(0);
  RandomPlayer player(rt, seed);
  eng::Random sceneChoice(seed);

  const float dt = 1.0f / 60;
  const long perMinute = 3600;
  // The first minutes tour every scene, so that the baseline holds each one's memory; after
  // the fifth, any sample above the highest of the tour by more than 5 % is growth.
  const long tourStay = 1200;
  const long tourEnd = tourStay * rt.catalog().count();
  long frames = std::lround(seconds / dt);
  long peakKb = 0, baselineKb = 0;
  std::string lastScene = rt.scene().name();
  long sceneSince = 0;
  auto minuteBegan = std::chrono::steady_clock::now();
  for (long f = 1; f <= frames; ++f) {
    player.act();
    rt.frame(dt);
    if (f < tourEnd && f % tourStay == 0) {
      rt.loadNow(static_cast<int>(f / tourStay));
    } else if (rt.scene().name() == lastScene && f - sceneSince > perMinute) {
      rt.loadNow(sceneChoice.range(0, rt.catalog().count()));
    }
    if (rt.scene().name() != lastScene) {
      lastScene = rt.scene().name();
      sceneSince = f;
    }
    if (f % 600 != 0) continue;
    long kb = residentKb();
    if (f % perMinute == 0) {
      auto now = std::chrono::steady_clock::now();
      double frameUs =
          std::chrono::duration<double, std::micro>(now - minuteBegan).count() / perMinute;
      minuteBegan = now;
      std::printf("soak minute %ld: scene %s (%zu objects), resident %ld kB, %.0f us a frame\n",
                  f / perMinute, lastScene.c_str(), rt.scene().ordered().size(), kb, frameUs);
    }
    if (f <= 5 * perMinute) {
      peakKb = std::max(peakKb, kb);
      if (f == 5 * perMinute) baselineKb = peakKb;
    } else if (baselineKb && kb > baselineKb * 105 / 100) {
      std::printf("soak: resident memory grew from %ld to %ld kB in %s (%zu objects)\n", baselineKb,
                  kb, lastScene.c_str(), rt.scene().ordered().size());
      return 1;
    }
  }
  std::remove(store.c_str());
  std::printf("soak: %.0f simulated seconds, no fault\n", seconds);
  return 0;
}

}  // namespace

// A scene that fails to load, or any other error, ends the soak as a fault, said on stderr.
int main(int argc, char** argv) {
  SoakRequest request;
  try {
    request = parseRequest(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "zombie_soak: %s\n%s\n", e.what(), kUsage);
    return 2;
  }
  try {
    return soak(request);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soak: %s\n", e.what());
    return 1;
  }
}
