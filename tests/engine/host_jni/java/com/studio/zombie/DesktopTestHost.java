// The host activity as the JNI tests see it: the AdHost methods plus a few for faults.
//
//   currentActivity / sendToGame   the same contract HostActivity carries on Android
//   AdHost methods, Ping()         record "Name arg" / "Name" for takeCalls()
//   Fail(int)                      throws, as a broken ad network would
//   ShowVideoAD                    also reports "finished" from a thread of its own
//   sendFromThread                 sends any message from a fresh thread and waits for it
//   setSafeArea / reportSafeAreaFromThread   the cutout insets, reported as the activity does
//   keepSafeArea / sendSafeArea    an area measured before a host existed, sent when asked
package com.studio.zombie;

import java.util.ArrayList;
import java.util.List;

public class DesktopTestHost implements AdHost {
  static volatile DesktopTestHost currentActivity;

  static native void sendToGame(String object, String operation, String argument);

  static native void setSafeArea(int left, int top, int right, int bottom);

  private static final List<String> calls = new ArrayList<>();
  private static final List<Thread> reporters = new ArrayList<>();
  private static int[] keptSafeArea;

  /** A fresh activity and an empty record. */
  static synchronized void install() {
    currentActivity = new DesktopTestHost();
    calls.clear();
    keptSafeArea = null;
  }

  static synchronized void uninstall() { currentActivity = null; }

  /** The calls since the last take, oldest first. */
  static synchronized String[] takeCalls() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }

  private static synchronized void record(String call) { calls.add(call); }

  /** Waits for every report ShowVideoAD has started. */
  static void joinReporters() throws InterruptedException {
    List<Thread> started;
    synchronized (DesktopTestHost.class) {
      started = new ArrayList<>(reporters);
      reporters.clear();
    }
    for (Thread reporter : started) reporter.join();
  }

  static void sendFromThread(String object, String operation, String argument)
      throws InterruptedException {
    Thread sender = new Thread(() -> sendToGame(object, operation, argument));
    sender.start();
    sender.join();
  }

  static void reportSafeAreaFromThread(int left, int top, int right, int bottom)
      throws InterruptedException {
    Thread reporter = new Thread(() -> setSafeArea(left, top, right, bottom));
    reporter.start();
    reporter.join();
  }

  static synchronized void keepSafeArea(int left, int top, int right, int bottom) {
    keptSafeArea = new int[] {left, top, right, bottom};
  }

  static void sendSafeArea() {
    int[] area;
    synchronized (DesktopTestHost.class) {
      area = keptSafeArea;
    }
    if (area != null) setSafeArea(area[0], area[1], area[2], area[3]);
  }

  @Override
  public void ShowChaPing(int id) {
    record("ShowChaPing " + id);
  }

  @Override
  public void ShowVideoAD(int id) {
    record("ShowVideoAD " + id);
    Thread reporter =
        new Thread(() -> sendToGame("AndroidAdsBridge", "VideoHandleAds", "finished"));
    synchronized (DesktopTestHost.class) {
      reporters.add(reporter);
    }
    reporter.start();
  }

  @Override
  public void ShowBanner(int show) {
    record("ShowBanner " + show);
  }

  @Override
  public void OutGame(int quit) {
    record("OutGame " + quit);
  }

  @Override
  public void SetHuiTui() {
    record("SetHuiTui");
  }

  @Override
  public void SetHuiTuiID() {
    record("SetHuiTuiID");
  }

  public void Fail(int code) { throw new IllegalStateException("ad network down " + code); }
}
