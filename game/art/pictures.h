// Every picture the game shows, drawn in code on the engine's canvas: the game ships no image
// files. gamePictures() gives the book of their recipes that the window draws from.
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
#pragma once

#include "engine/render/picture_book.h"

namespace game {

eng::PictureBook gamePictures();

}  // namespace game
