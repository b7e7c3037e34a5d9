package android.view;

import android.graphics.Rect;
import java.util.List;

public class View {
  public interface OnApplyWindowInsetsListener {
    WindowInsets onApplyWindowInsets(View v, WindowInsets insets);
  }

  public void setOnApplyWindowInsetsListener(OnApplyWindowInsetsListener listener) {}
  public WindowInsets onApplyWindowInsets(WindowInsets insets) { return insets; }
  public final int getWidth() { return 0; }
  public final int getHeight() { return 0; }
  public void setSystemGestureExclusionRects(List<Rect> rects) {}
}
