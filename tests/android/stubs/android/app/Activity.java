package android.app;

import android.os.Bundle;
import android.view.Window;

public class Activity {
  protected void onCreate(Bundle savedInstanceState) {}
  protected void onDestroy() {}
  public void onTrimMemory(int level) {}
  public Window getWindow() { return null; }
  public final void runOnUiThread(Runnable action) {}
  public void finish() {}
}
