/*
 * Plays the game without a window: a session is built on a host that prints and an audio that
 * stays silent, the game is started, and the script then drives it.
 */
#include "session/headless.h"

#include <iostream>
#include <utility>

#include "engine/platform/files/store_place.h"
#include "session/script.h"
#include "session/session.h"

int runHeadless(const Options& options, const std::string& dataFolder,
                ScriptRunner::KeyNames isKeyName) {
  eng::LogOwner log;
  log.setSink([](const std::string& line) { std::cout << line << "\n"; });
  auto print = [](const std::string& line) { std::cout << line << "\n"; };

  SessionParts parts{dataFolder, options.store.value_or(eng::defaultStorePath()),
                     std::make_unique<eng::RecordingHost>(print),
                     std::make_unique<eng::SilentAudio>()};
  // The body can run only once, as it moves parts and isKeyName away; a throw from building,
  // starting or scripting the session leaves through exitStatusOf.
  return exitStatusOf([&] {
    Session session(std::move(parts), log);
    eng::Runtime& rt = session.runtime();
    if (isKeyName) rt.input().map().checkKeyNames(isKeyName);
    startGame(rt, options, options.screen);
    ScriptRunner runner(rt, std::cout, options.dt);
    runner.isKeyName = std::move(isKeyName);
    runScriptOf(options, runner);
  });
}
