// The Android activity the game runs in: SDL's activity plus the host calls of AdHost.
//
//   currentActivity   the live activity, read by the native JniHost on every call
//   sendToGame        native, registered by JniHost: a host-to-game message, any thread
//   AdHost methods    called from the game thread; no ad network is wired in yet, so each logs
//                     and a rewarded video reports itself finished at once
package com.studio.zombie;

import android.os.Bundle;
import android.util.Log;
import org.libsdl.app.SDLActivity;

public class HostActivity extends SDLActivity implements AdHost {
  private static final String TAG = "ZombieHost";
  // The game object that carries the ad bridge.
  private static final String BRIDGE = "AndroidAdsBridge";

  // Its type must stay HostActivity: JniHost looks the field up by that signature.
  static HostActivity currentActivity;

  // Posts to the game's inbox; the game handles it at the start of its next frame.
  static native void sendToGame(String object, String operation, String argument);

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    // Before super: that loads the game library, and the game thread may call in soon after.
    currentActivity = this;
    super.onCreate(savedInstanceState);
  }

  @Override
  protected void onDestroy() {
    // Cleared first so a last call from the game is logged by the native side instead of
    // reaching an activity that is going away.
    if (currentActivity == this) currentActivity = null;
    super.onDestroy();
  }

  @Override
  public void ShowChaPing(int id) {
    Log.i(TAG, "ShowChaPing " + id);
  }

  @Override
  public void ShowVideoAD(int id) {
    Log.i(TAG, "ShowVideoAD " + id);
    // An ad network would report from its completion listener; sendToGame is safe from any
    // thread, so that call can move there unchanged.
    sendToGame(BRIDGE, "VideoHandleAds", "finished");
  }

  @Override
  public void ShowBanner(int show) {
    Log.i(TAG, "ShowBanner " + show);
  }

  @Override
  public void OutGame(int quit) {
    Log.i(TAG, "OutGame " + quit);
    // Called on the game thread; the activity may only be finished from the UI thread.
    if (quit == 1) runOnUiThread(this::finish);
  }

  @Override
  public void SetHuiTui() {
    Log.i(TAG, "SetHuiTui");
  }

  @Override
  public void SetHuiTuiID() {
    Log.i(TAG, "SetHuiTuiID");
  }
}
