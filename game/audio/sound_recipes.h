// Every sound the game plays, synthesised in code: the game ships no sound files. gameSounds()
// gives the book of their recipes that the sound backend plays from.
//
// Names (what scenes put in "clip"):
//   gunshot, pistol_shot      a sharp noise burst with a low thump
//   shotgun, shotgun_shot     a longer, heavier burst
//   reload, pistol_reload     two metallic clicks
//   shotgun_reload            the pump racked: two lower, quicker clacks
//   zombie_groan   a low, wavering moan
//   zombie_attack  a short snarl
//   bite, zombie_hit          a wet crunch
//   zombie_die     a long groan that sinks away
//   hurt           the player's grunt
//   pickup         a rising two-note chime
//   click          a UI tick
//   denied         two short low buzzes: a refused purchase
//   intro_growl    the intro's long growl with a rumble under it
//   footstep       a soft thud
//
#pragma once

#include "engine/audio/sound_book.h"

namespace game {

eng::SoundBook gameSounds();

}  // namespace game
