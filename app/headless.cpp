/*
 * Plays a session without window or sound, driven by a script, and turns the way it ends into an
 * exit status. Log lines, host messages and the script's output share standard output; errors go
 * to standard error.
 */
#include "app/headless.h"

#include <iostream>

#include "app/script.h"
#include "app/session.h"

int runHeadless(const Options& options, const std::string& dataFolder) {
  eng::Log log;
  log.setSink([](const std::string& line) { std::cout << line << "\n"; });
  auto print = [](const std::string& line) { std::cout << line << "\n"; };

  SessionParts parts{dataFolder, options.store.value_or(eng::ProgressStore::defaultPath()),
                     std::make_unique<eng::RecordingHost>(print),
                     std::make_unique<eng::SilentAudio>()};
  try {
    // Made inside the try block, so the session is gone before the last flush, while the log
    // outlives it.
    Session session(std::move(parts), log);
    eng::Runtime& rt = session.runtime();
    startGame(rt, options, options.screen);
    ScriptRunner runner(rt, std::cout, options.dt);
    runScriptOf(options, runner);
  } catch (const ScriptError& e) {
    // Flushed first so that the output so far appears before the error.
    std::cout.flush();
    std::cerr << "zombie: " << e.what() << "\n";
    return 2;
  } catch (const eng::SceneError& e) {
    std::cout.flush();
    std::cerr << "zombie: " << e.what() << "\n";
    return 1;
  } catch (const std::runtime_error& e) {
    // The input map or the scene list is unreadable: the game cannot start.
    std::cout.flush();
    std::cerr << "zombie: " << e.what() << "\n";
    return 1;
  }
  std::cout.flush();
  return 0;
}
