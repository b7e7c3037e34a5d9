// The host calls the game makes by name through JNI (eng::JniHost): four with one int argument,
// the two promotion calls with none.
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

  /** Shows the host's return-to-game promotion. */
  void SetHuiTui();

  /** Lets the host pick the promotion it shows; the bridge calls it once as it starts. */
  void SetHuiTuiID();
}
