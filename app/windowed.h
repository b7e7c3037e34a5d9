// `zombie` with a window: the same session as the headless runner, drawn by the SDL backend
// with real sound, and with the desktop host (engine/host/desktop_host.h) standing in for the
// phone's advertisements. Without a script it plays from the chosen scene (scene 0 unless
// --scene) until the window closes or the game asks the host to quit ("OutGame" 1). With
// --script or --screenshot it runs the script as the headless runner does, drawing every
// frame, and with --screenshot writes the last frame as a PNG (the window stays hidden then).
// Returns the process's exit status: 0, 1 when the window or a scene cannot be opened, 2 for a
// bad script line.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime.h"
#include "session/options.h"

// Called after each played frame with the running game; a test feeds the window's events
// through it (SDL_PushEvent) as a player would, and ends the game by pushing SDL_QUIT.
using PlayedFrameHook = std::function<void(eng::Runtime&)>;

int runWindowed(const Options& options, const std::string& dataFolder,
                const PlayedFrameHook& afterFrame = {});
