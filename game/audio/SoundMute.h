// A sound toggle; see sound_toggle.h. Its twin `sounds` does the same, so a scene may carry
// either.
#pragma once

#include "game/audio/sound_toggle.h"

class SoundMute : public SoundToggle<SoundMute> {};
