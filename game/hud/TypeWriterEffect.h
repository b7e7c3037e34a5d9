// Types out the UI text on its own object: from the scene's start it shows one character more
// of `fullText` every `delay` seconds of game time, starting from the empty text, so the whole
// text stands after (number of characters) x `delay` seconds. Typing stops while the time
// scale is 0. A delay of 0 types one character a frame.
//
// Characters are whole UTF-8 sequences: a letter is never shown half typed.
// The typing runs once per scene start; hiding the object or removing it ends it for good.
//
// Scene keys: "delay", "fullText".
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/sched/routine.h"

class TypeWriterEffect : public eng::Component {
 public:
  float delay = 0.1f;
  std::string fullText;

  void onFirstFrame() override;
  void onDisable() override;

  static void describe(eng::Describe<TypeWriterEffect>& d);

 private:
  std::string currentText;

  eng::Routine ShowText();
};
