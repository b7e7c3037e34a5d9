// Every picture the game shows, drawn in code: the game ships no image files.
//
// Names (what scenes put in "texture"):
//   black, white                 flat colours (tint them for any other flat colour)
//   button, button_round         a dark panel with a red border; a round touch button
//   button_round_pressed         the round touch button held down
//   panel                        a near-black rounded panel for dialogs
//   slider, sliderknob           a slider's track and knob
//   gauge_frame                  the outline over a meter's fill
//   joystick, joystick_knob      the thumb area and the thumb
//   radar, radar_dot             the radar's disc and a blip
//   radar_compass                the needle in the radar's middle, red end north (up)
//   radar_backdrop               a dark disc under the radar
//   crosshair, lock, note, health, blood
//   lock_tile                    an opaque dark tile over a shut control, under its padlock
//   damage_arc                   an arc bulging up: where a blow came from, turned about the middle
//   scope                        a telescopic sight's lens and reticle, black round it
//   zoom_vignette                the view's edges darkened while zoomed
//   zombie_face                  the intro's zombie
//   broken_glass                 cracks over a transparent background, for the intro
//   menu_background              a blood-red sky with a moon and zombie silhouettes
//   how_to_play                  the first-run picture: move, look and fire gestures
//   ad_backdrop                  the desktop's stand-in for an advertisement, screen-filling
//   store_shotgun, store_ak47, store_m4, store_sniper   the store's weapons (weapon_pictures.h)
//
// An unknown name gives nothing; the caller draws its own stand-in.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/sdl/canvas.h"

namespace eng::sdl {

std::optional<Image> makeTexture(const std::string& name);

}  // namespace eng::sdl
