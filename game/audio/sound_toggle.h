// What the two sound toggles, `sounds` and `SoundMute`, share: two buttons that switch all
// sound off and on through the engine's global audio pause, and the choice kept in the
// progress store's string "audio1" ("off" mutes; anything else, "" included, plays).
//
// Each toggle class is its own instance of this template, so each has its own `checkaudio`
// (true while the last scene start found the sound off), one per runtime.
//
// Scene keys: "soundON", "soundOFF" (objects shown while the sound is on, off), "audio1",
// "audio2", "on_off".
// Operations: audiolistenerMUTe, audiolistenerON.
//
// Contracts:
// - At scene start the stored choice is applied: the pause and the two objects match it, so a
//   choice made in one scene holds in every later scene that carries a toggle.
// - The choice is written with the store's ordinary write; no flush is asked for.
// - A missing object stops the step at that point, with a log line.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/lasting_state.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"

template <class Toggle>
class SoundToggle : public eng::Component {
 public:
  eng::ObjectRef soundON;
  eng::ObjectRef soundOFF;
  std::string audio1 = "on";
  std::string audio2 = "on";
  bool on_off = true;
  static bool& checkaudio(eng::Services& rt) { return rt.lasting().get<Lasting>().checkaudio; }

  void onFirstFrame() override {
    audio2 = rt().store().getString("audio1");
    if (audio2 == "off") {
      rt().audio().setPaused(true);
      checkaudio(rt()) = true;
      if (!present(soundON, "soundON")) return;
      soundON->setActive(false);
      if (present(soundOFF, "soundOFF")) soundOFF->setActive(true);
    } else {
      rt().audio().setPaused(false);
      if (!present(soundON, "soundON")) return;
      soundON->setActive(true);
      checkaudio(rt()) = false;
      if (present(soundOFF, "soundOFF")) soundOFF->setActive(false);
    }
  }

  void audiolistenerMUTe() { choose(false); }
  void audiolistenerON() { choose(true); }

  template <class D>
  static void describe(eng::Describe<D>& d) {
    d.field("soundON", &SoundToggle::soundON)
        .field("soundOFF", &SoundToggle::soundOFF)
        .field("audio1", &SoundToggle::audio1)
        .field("audio2", &SoundToggle::audio2)
        .field("on_off", &SoundToggle::on_off)
        .op("audiolistenerMUTe", &SoundToggle::audiolistenerMUTe)
        .op("audiolistenerON", &SoundToggle::audiolistenerON);
  }

 private:
  struct Lasting {
    bool checkaudio = false;
  };

  void choose(bool soundOn) {
    rt().audio().setPaused(!soundOn);
    if (!present(soundON, "soundON")) return;
    soundON->setActive(soundOn);
    if (!present(soundOFF, "soundOFF")) return;
    soundOFF->setActive(!soundOn);
    rt().store().setString("audio1", soundOn ? "on" : "off");
  }
};
