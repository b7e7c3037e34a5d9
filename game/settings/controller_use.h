// Who is playing, as one frame's input shows it: a game controller, a finger (the desktop's
// mouse is one too), or no telling.
//
// A game controller is what sets the named inputs directly: its sticks and d-pad drive the
// axes listed in controller_use.cpp, its buttons the named buttons. The keyboard reaches the
// same names only through keys the input map binds, and the mouse's own axes are set by the
// window every frame, so neither counts.
//
// Contracts:
// - A frame with any controller input says Controller, even if a finger began in it: a held
//   controller button puts a finger on its on-screen control.
// - Otherwise a touch that begins in the frame says Touch; a finger that only moves, rests or
//   lifts says nothing.
#pragma once

#include "engine/input/input.h"

enum class InputUser { Unknown, Controller, Touch };

InputUser whoIsPlaying(const eng::Input& input);
