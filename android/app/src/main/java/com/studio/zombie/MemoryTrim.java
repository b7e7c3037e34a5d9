// Which of the system's memory trim levels mean that memory is low, so that the game drops what
// it can make again (SDL's low-memory event, which Android's onLowMemory alone would send only
// when the whole system is out). The levels are ComponentCallbacks2's TRIM_MEMORY_ values,
// written out so that this class needs no Android class and is tested on the desktop.
//
//   low      RUNNING_LOW and RUNNING_CRITICAL while the game is in front; BACKGROUND, MODERATE
//            and COMPLETE once it is behind, where the process is on the list to be ended
//   not low  RUNNING_MODERATE, a first warning that dropping caches mid-play would answer with a
//            stall for little; UI_HIDDEN, which only says the game left the screen
package com.studio.zombie;

final class MemoryTrim {
  static final int RUNNING_MODERATE = 5;
  static final int RUNNING_LOW = 10;
  static final int RUNNING_CRITICAL = 15;
  static final int UI_HIDDEN = 20;
  static final int BACKGROUND = 40;
  static final int MODERATE = 60;
  static final int COMPLETE = 80;

  private MemoryTrim() {}

  static boolean meansLowMemory(int level) {
    return level == RUNNING_LOW || level == RUNNING_CRITICAL || level >= BACKGROUND;
  }
}
