// Who is playing, as one frame's input shows it: a game controller, a finger (the desktop's
// mouse button is one too), keys and a mouse, or no telling.
//
// A game controller is what sets the named inputs directly: its sticks and d-pad drive the
// axes listed in controller_use.cpp, its buttons the named buttons. The keyboard reaches the
// same names only through keys the input map binds, and the mouse's own axes are set by the
// window every frame, so neither counts as one.
//
// Contracts:
// - A frame with any controller input says Controller, even if a finger began in it: a held
//   controller button puts a finger on its on-screen control.
// - Otherwise a touch by a finger that begins in the frame says Touch, and so does an Alt key
//   held (the window frees the mouse to press on-screen controls with it); a finger that only
//   moves, rests or lifts says nothing.
// - Otherwise a key the input map binds going down, or the captured mouse dragging its made-up
//   finger, says KeysAndMouse. The made-up fingers never say Touch.
#pragma once

#include "engine/input/input.h"

enum class InputUser { Unknown, Controller, Touch, KeysAndMouse };

InputUser whoIsPlaying(const eng::Input& input);
