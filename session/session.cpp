/*
 * Builds the parts of one running game, starts its first scene, feeds it a script and turns
 * failures into an exit status. The constructor opens the store and takes over the host and the
 * audio before it builds the runtime on them; startGame then prepares that runtime, and
 * runScriptOf picks the stream the runner reads.
 */
#include "session/session.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/system_log.h"
#include "game/game_types.h"
#include "session/options.h"
#include "session/script.h"

Session::Session(SessionParts parts, eng::Log& log)
    : store_(eng::ProgressStore::open(parts.storePath, log)),
      host_(std::move(parts.host)),
      audio_(std::move(parts.audio)) {
  // Built in the body, once the members it works with exist; declared last in the class, it is
  // also destroyed before them.
  runtime_ = std::make_unique<eng::Runtime>(
      eng::RuntimeServices{log, files_, *store_, *host_, *audio_}, parts.dataFolder);
  game::registerGameTypes(runtime_->types());
  game::installGameHooks(*runtime_);
}

void startGame(eng::Runtime& rt, const Options& options, eng::Vec2 screen) {
  rt.setScreen(screen);
  rt.setSafeArea(options.safeArea);
  rt.setDpi(options.dpi);
  rt.random().seed(options.seed);
  // The load comes last, so the scene starts with the screen, dpi and seed already set.
  rt.loadNow(sceneKeyFromText(options.scene.value_or("0")));
}

void runScriptOf(const Options& options, ScriptRunner& runner) {
  if (!options.script) {
    std::istringstream fallback("wait 10\n");
    runner.run(fallback);
  } else if (*options.script == "-") {
    runner.run(std::cin);
  } else {
    std::ifstream file(*options.script);
    if (!file) throw ScriptError("cannot read the script " + *options.script);
    runner.run(file);
  }
}

int exitStatusOf(const std::function<void()>& game) {
  int status = 0;
  try {
    game();
  } catch (const ScriptError& e) {
    // What the game has printed goes out ahead of the fatal message.
    std::cout.flush();
    eng::systemLog(eng::LogPriority::Fatal, std::string("zombie: ") + e.what());
    status = 2;
  } catch (const std::exception& e) {
    std::cout.flush();
    eng::systemLog(eng::LogPriority::Fatal, std::string("zombie: ") + e.what());
    status = 1;
  }
  std::cout.flush();
  return status;
}
