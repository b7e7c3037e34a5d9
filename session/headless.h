// `zombie --headless`: the game without a window, driven by a script, printing the log, each
// host call and the script's answers on standard output. Returns the process's exit status:
// 0, 1 when a scene fails to load, 2 for a bad script line. `isKeyName` is the platform's
// list of key names when the program has one (session/script.h).
#pragma once

#include <string>

#include "session/options.h"
#include "session/script.h"

int runHeadless(const Options& options, const std::string& dataFolder,
                ScriptRunner::KeyNames isKeyName = {});
