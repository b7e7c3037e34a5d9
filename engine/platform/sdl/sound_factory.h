// Every sound the game plays, synthesised in code: the game ships no sound files.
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
// Samples are mono floats in -1..1 at `sampleRate`. An unknown name gives no samples.
#pragma once

#include <string>
#include <vector>

namespace eng::sdl {

std::vector<float> synthesize(const std::string& name, int sampleRate);

}  // namespace eng::sdl
