/*
 * Runs one bot game from command line to exit status. The arguments become a Request, a Session is
 * opened on the given or a temporary store, and play() alternates the bot's orders with
 * fixed-length frames until an end is found. The Outcome is then read from the game and printed as
 * one line. Bad arguments are caught apart from failures while playing, which gives them separate
 * exit statuses.
 */
#include "tools/autoplay/play.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/store/progress_store.h"
#include "game/state/selectionLevel.h"
#include "kit/player.h"
#include "session/command_line.h"
#include "session/options.h"
#include "session/session.h"
#include "tools/autoplay/bot.h"

namespace autoplay {
namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr int kPointsPerKill = 10;
constexpr const char* kUsage =
    "usage: zombie_autoplay SCENE LEVEL [--store FILE] [--seed N] [--limit SECONDS]"
    " [--screen WxH] [--safe-area L,T,R,B] [--human]";

const char* endName(Outcome::End end) {
  switch (end) {
    case Outcome::End::Won:
      return "won";
    case Outcome::End::Lost:
      return "lost";
    case Outcome::End::Timeout:
      break;
  }
  return "timeout";
}

// A store of its own for one run, gone with the run.
class FreshStore {
 public:
  // The process id keeps runs going on side by side apart. Removing first clears what an earlier
  // run with the same id may have left behind.
  FreshStore()
      : path_((std::filesystem::temp_directory_path() /
               ("zombie-autoplay-" + std::to_string(::getpid()) + ".db"))
                  .string()) {
    removeFiles();
  }
  ~FreshStore() { removeFiles(); }
  const std::string& path() const { return path_; }

 private:
  void removeFiles() const {
    // The error_code overload does not throw on a failed removal, which matters because the
    // destructor calls this too. The suffixes are those of SQLite's write-ahead log and shared
    // memory files.
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(path_ + suffix, ignored);
  }
  std::string path_;
};

}  // namespace

Request parseRequest(const std::vector<std::string>& args) {
  Request r;
  std::vector<std::string> positional;
  CommandLine words(args);
  // Options may stand before, between or after the two positional words, whose own order decides
  // which is the scene.
  while (!words.done()) {
    const std::string& word = words.next();
    if (word == "--store")
      r.store = words.value(word);
    else if (word == "--seed")
      r.seed = words.whole(word);
    else if (word == "--limit")
      r.limitSeconds = words.positive(word);
    else if (word == "--screen")
      r.screen = parseScreenSize(words.value(word));
    else if (word == "--safe-area")
      r.safeArea = parseSafeArea(words.value(word));
    else if (word == "--human")
      r.human = true;
    else if (word.starts_with("--"))
      CommandLine::unknown(word);
    else
      positional.push_back(word);
  }
  if (positional.size() != 2) throw std::invalid_argument("wants a SCENE and a LEVEL");
  r.scene = positional[0];
  r.level = static_cast<int>(CommandLine::wholeNumber("LEVEL", positional[1]));
  return r;
}

Outcome play(eng::Runtime& rt, const Request& request, std::ostream* trace) {
  rt.setScreen(request.screen);
  rt.setSafeArea(request.safeArea);
  selectionLevel::currentlvl(rt) = request.level;
  // Seeded before the load, so that random draws made while the map comes up follow the seed too.
  rt.random().seed(request.seed);
  rt.loadNow(request.scene);
  // The map's first frame: its controller places the player and the controls set themselves up.
  rt.frame(kFrameTime);
  Bot bot(rt, {request.human, request.seed}, trace);

  Outcome outcome;
  // Rounded because the float frame time is slightly over 1/60: 300 seconds divide to just under
  // 18000, which truncation would make 17999.
  long frames = std::lround(request.limitSeconds / kFrameTime);
  // Starts at 1 because the map's first frame has already run: a limit of 18000 frames leaves
  // 17999 for the loop.
  for (long f = 1; f < frames; ++f) {
    // Checked before the loss, so a map that is won while the player is dead counts as won.
    if (bot.objective().won()) {
      outcome.end = Outcome::End::Won;
      break;
    }
    if (Objective::lost(bot.player())) {
      outcome.end = Outcome::End::Lost;
      break;
    }
    bot.act();
    rt.frame(kFrameTime);
  }
  outcome.seconds = rt.time().sinceLoad();
  // Whole division drops a remainder: 57 points make 5 kills.
  outcome.kills = rt.store().getInt("points") / kPointsPerKill;
  outcome.hitPoints = bot.player().hitPoints;
  return outcome;
}

std::string report(const Request& request, const Outcome& outcome) {
  // Seconds are rounded to tenths: 12.34 becomes 123.4, then 123, then 12.3.
  return "[autoplay] " + request.scene + " " + std::to_string(request.level) + " " +
         endName(outcome.end) + " " + eng::formatNumber(std::round(outcome.seconds * 10) / 10) +
         " kills=" + std::to_string(outcome.kills) + " hp=" + eng::formatNumber(outcome.hitPoints);
}

int runAutoplay(const std::vector<std::string>& args, const std::string& dataFolder,
                std::ostream& out, std::ostream& err) {
  Request request;
  try {
    request = parseRequest(args);
  } catch (const std::invalid_argument& e) {
    err << "zombie_autoplay: " << e.what() << "\n" << kUsage << "\n";
    return 2;
  }
  // Declared outside the try block, as is the log, so both outlive the session: the store's files
  // are removed after the session is gone.
  std::optional<FreshStore> fresh;
  if (!request.store) fresh.emplace();
  eng::LogOwner log;
  log.setCapacity(1000);
  SessionParts parts{dataFolder, request.store ? *request.store : fresh->path(),
                     std::make_unique<eng::RecordingHost>(), std::make_unique<eng::SilentAudio>()};
  try {
    Session session(std::move(parts), log);
    // Being set is enough, even to an empty value.
    std::ostream* trace = std::getenv("ZOMBIE_AUTOPLAY_TRACE") ? &err : nullptr;
    Outcome outcome = play(session.runtime(), request, trace);
    out << report(request, outcome) << std::endl;
    return outcome.end == Outcome::End::Won ? 0 : 3;
  } catch (const std::runtime_error& e) {
    // A failure here prints no report line, and it shares its status with a lost or timed-out map.
    err << "zombie_autoplay: " << e.what() << "\n";
    return 3;
  }
}

}  // namespace autoplay
