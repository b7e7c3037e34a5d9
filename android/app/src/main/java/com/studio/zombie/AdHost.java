// The host calls the game makes by name through JNI (eng::JniHost), one int argument each.
//
// Shared on purpose: the Android HostActivity and the desktop test host both implement it, so
// a renamed or dropped method breaks the desktop build instead of silently becoming a logged
// "no method" on phones. The names are the game's contract, hence not Java-style.
package com.studio.zombie;

public interface AdHost {
  /** Shows an interstitial ad; id says which placement asked for it. */
  void ShowChaPing(int id);

  /**
   * Shows a rewarded video. When it ends the host reports back with
   * sendToGame("AndroidAdsBridge", "VideoHandleAds" or "VideoHandleAds1", result).
   */
  void ShowVideoAD(int id);

  /** Shows (1) or hides (0) the banner. */
  void ShowBanner(int show);

  /** The player chose to leave; 1 closes the app. */
  void OutGame(int quit);

  /** Switches the host's return-to-game promotion on (1) or off (0). */
  void SetHuiTui(int on);

  /** Which promotion the host shows when it is on. */
  void SetHuiTuiID(int id);
}
