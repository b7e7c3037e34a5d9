// The intro scene's controller: a zombie picture with its sound at 4 s, the broken glass at
// 4.5 s, the main menu at 4.7 s. The sound is the audio source on this controller's object.
//
// Scene keys: "zombie", "brokenimg" (objects, hidden in the scene as it starts).
// Operations: zombieLoad, Broken, levelload.
#pragma once

#include "engine/scene/component.h"

class testsplash : public eng::Component {
 public:
  eng::ObjectRef zombie;
  eng::ObjectRef brokenimg;

  void onFirstFrame() override;
  void zombieLoad();
  void Broken();
  void levelload();

  static void describe(eng::Describe<testsplash>& d);
};
