package org.libsdl.app;

import android.app.Activity;
import android.os.Bundle;

public class SDLActivity extends Activity {
  public static boolean mBrokenLibraries;

  public static native void nativeLowMemory();

  protected String[] getLibraries() { return new String[0]; }
  @Override
  protected void onCreate(Bundle savedInstanceState) {}
  @Override
  protected void onDestroy() {}
}
