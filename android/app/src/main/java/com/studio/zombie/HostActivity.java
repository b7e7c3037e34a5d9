// The Android activity the game runs in: SDL's activity plus the host calls of AdHost.
//
//   currentActivity   the live activity, read by the native JniHost on every call
//   getLibraries      the native libraries SDL loads, the game's own last
//   sendToGame        native, registered by JniHost: a host-to-game message, any thread
//   setSafeArea       native, registered by JniHost: the screen's edges the game keeps its
//                     controls and text out of (display cutouts and rounded corners, SafeArea),
//                     in pixels, any thread
//   sendSafeArea      sends the latest safe area again; the JNI host calls it once it has
//                     registered setSafeArea, because the first insets usually come earlier
//   excludeGestures   the strips of the screen's edges the game's touch controls keep from the
//                     system's back gesture (Android 10 and later), from the game thread
//   onTrimMemory      a trim level that means memory is low (MemoryTrim) reaches the game as
//                     SDL's low-memory event
//   AdHost methods    called from the game thread; no ad network is wired in yet, so each logs
//                     and a rewarded video reports itself finished at once
package com.studio.zombie;

import android.graphics.Rect;
import android.os.Build;
import android.os.Bundle;
import android.util.Log;
import android.view.DisplayCutout;
import android.view.RoundedCorner;
import android.view.View;
import android.view.WindowInsets;
import android.view.WindowManager;
import java.util.ArrayList;
import java.util.List;
import org.libsdl.app.SDLActivity;

public class HostActivity extends SDLActivity implements AdHost {
  private static final String TAG = "ZombieHost";
  // The game object that carries the ad bridge.
  private static final String BRIDGE = "AndroidAdsBridge";

  // Its type must stay HostActivity: JniHost looks the field up by that signature. Written on
  // the UI thread and read on the game thread: volatile, so the game sees the new activity.
  static volatile HostActivity currentActivity;

  // Left, top, right, bottom, as the window last reported them.
  private static int[] safeArea = {0, 0, 0, 0};

  // Posts to the game's inbox; the game handles it at the start of its next frame.
  static native void sendToGame(String object, String operation, String argument);

  static native void setSafeArea(int left, int top, int right, int bottom);

  static void sendSafeArea() {
    int[] area;
    synchronized (HostActivity.class) {
      area = safeArea.clone();
    }
    try {
      setSafeArea(area[0], area[1], area[2], area[3]);
    } catch (UnsatisfiedLinkError notYet) {
      // The game has not started its host yet; it asks for the area once it has.
    }
  }

  // Left, top, right, bottom of each strip, in window pixels. The game sends them when its
  // layout changes; the view takes them on the UI thread. The bars stay hidden (SDL's immersive
  // full screen): a swipe from an edge outside the strips is still the system's.
  static void excludeGestures(int[] edges) {
    HostActivity activity = currentActivity;
    if (activity == null || Build.VERSION.SDK_INT < 29) return;
    List<Rect> strips = new ArrayList<>();
    for (int i = 0; i + 3 < edges.length; i += 4)
      strips.add(new Rect(edges[i], edges[i + 1], edges[i + 2], edges[i + 3]));
    activity.runOnUiThread(
        () -> activity.getWindow().getDecorView().setSystemGestureExclusionRects(strips));
  }

  @Override
  protected String[] getLibraries() {
    return new String[] {"SDL2", "SDL2_ttf", "SDL2_mixer", "main"};
  }

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    // Before super: that loads the game library, and the game thread may call in soon after.
    currentActivity = this;
    super.onCreate(savedInstanceState);
    followSafeArea();
  }

  // The 3D view fills the whole screen, cutouts included; the game learns where they are on
  // every change of the window's insets (a rotation to the other landscape moves them).
  private void followSafeArea() {
    if (Build.VERSION.SDK_INT >= 28) {
      WindowManager.LayoutParams attributes = getWindow().getAttributes();
      attributes.layoutInDisplayCutoutMode =
          WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
      getWindow().setAttributes(attributes);
    }
    getWindow().getDecorView().setOnApplyWindowInsetsListener((view, insets) -> {
      int[] area = safeAreaOf(view, insets);
      synchronized (HostActivity.class) {
        safeArea = area;
      }
      sendSafeArea();
      return view.onApplyWindowInsets(insets);
    });
  }

  // The cutout (Android 9 and later) and the rounded corners (Android 12 and later).
  private static int[] safeAreaOf(View view, WindowInsets insets) {
    int[] cutoutArea = {0, 0, 0, 0};
    DisplayCutout cutout = Build.VERSION.SDK_INT >= 28 ? insets.getDisplayCutout() : null;
    if (cutout != null) {
      cutoutArea = new int[] {cutout.getSafeInsetLeft(), cutout.getSafeInsetTop(),
          cutout.getSafeInsetRight(), cutout.getSafeInsetBottom()};
    }
    if (Build.VERSION.SDK_INT < 31) return cutoutArea;
    int[] positions = {RoundedCorner.POSITION_TOP_LEFT, RoundedCorner.POSITION_TOP_RIGHT,
        RoundedCorner.POSITION_BOTTOM_RIGHT, RoundedCorner.POSITION_BOTTOM_LEFT};
    List<int[]> corners = new ArrayList<>();
    for (int position : positions) {
      RoundedCorner corner = insets.getRoundedCorner(position);
      if (corner != null) {
        corners.add(new int[] {
            position, corner.getCenter().x, corner.getCenter().y, corner.getRadius()});
      }
    }
    return SafeArea.withCorners(
        cutoutArea, view.getWidth(), view.getHeight(), corners.toArray(new int[0][]));
  }

  @Override
  public void onTrimMemory(int level) {
    super.onTrimMemory(level);
    if (MemoryTrim.meansLowMemory(level) && !mBrokenLibraries) nativeLowMemory();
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
