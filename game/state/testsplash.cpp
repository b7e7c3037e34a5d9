/*
 * Plays a short timed intro and then loads the main menu. The first frame queues three steps by
 * name on the scheduler, and none waits for another, so a step that stops at a missing object does
 * not hold up the later ones.
 */
#include "game/state/testsplash.h"

#include "engine/audio/audio_source.h"
#include "engine/core/frame_clock.h"
#include "engine/sched/scheduler.h"
#include "engine/services.h"

void testsplash::onFirstFrame() {
  // A map left from a pause, win or lose panel arrives here at time scale 0, and the steps
  // below run on scaled time.
  rt().time().setTimeScale(1);
  // The delays all count from this frame, so the zombie shows for 0.5 s and the broken picture for
  // 0.2 s before the load is requested.
  rt().scheduler().invoke(*this, "zombieLoad", 4.0f);
  rt().scheduler().invoke(*this, "Broken", 4.5f);
  rt().scheduler().invoke(*this, "levelload", 4.7f);
}

void testsplash::zombieLoad() {
  auto* sound = object().get<eng::AudioSource>();
  // Returning here also leaves the zombie hidden, since the sound comes first.
  if (!sound) {
    reportError("testsplash has no audio source beside it");
    return;
  }
  sound->Play();
  if (!present(zombie, "zombie")) return;
  zombie->setActive(true);
}

void testsplash::Broken() {
  if (!present(zombie, "zombie")) return;
  zombie->setActive(false);
  if (!present(brokenimg, "brokenimg")) return;
  brokenimg->setActive(true);
}

void testsplash::levelload() {
  rt().requestLoad("MainMenu");
}

void testsplash::describe(eng::Describe<testsplash>& d) {
  d.field("zombie", &testsplash::zombie)
      .field("brokenimg", &testsplash::brokenimg)
      .op("zombieLoad", &testsplash::zombieLoad)
      .op("Broken", &testsplash::Broken)
      .op("levelload", &testsplash::levelload);
}
