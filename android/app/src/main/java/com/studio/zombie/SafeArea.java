// The screen's edges the game keeps its controls and text out of: the display cutout's insets,
// each widened where a rounded corner of the screen (Android 12 and later) would cut into a
// control standing in that corner. Plain numbers in, so that it needs no Android class and is
// tested on the desktop; HostActivity reads them from the window's insets.
//
// A corner is its arc's centre and radius in window pixels, at one of RoundedCorner's positions.
// A control's corner is inside the arc when it is radius * sin 45 degrees from the centre toward
// the screen's corner, or further in, so the two edges of that corner are inset to there.
package com.studio.zombie;

final class SafeArea {
  // RoundedCorner.POSITION_TOP_LEFT, _TOP_RIGHT, _BOTTOM_RIGHT, _BOTTOM_LEFT.
  static final int TOP_LEFT = 0;
  static final int TOP_RIGHT = 1;
  static final int BOTTOM_RIGHT = 2;
  static final int BOTTOM_LEFT = 3;

  private SafeArea() {}

  /**
   * Left, top, right and bottom insets: `cutout`'s, widened for each corner of `corners` (rows of
   * position, centre x, centre y, radius) on a window of `width` by `height` pixels.
   */
  static int[] withCorners(int[] cutout, int width, int height, int[][] corners) {
    int[] area = cutout.clone();
    for (int[] corner : corners) {
      int position = corner[0];
      int offset = (int) Math.ceil(corner[3] * Math.sin(Math.toRadians(45)));
      int x = corner[1];
      int y = corner[2];
      boolean left = position == TOP_LEFT || position == BOTTOM_LEFT;
      boolean top = position == TOP_LEFT || position == TOP_RIGHT;
      if (left) area[0] = Math.max(area[0], x - offset);
      else area[2] = Math.max(area[2], width - (x + offset));
      if (top) area[1] = Math.max(area[1], y - offset);
      else area[3] = Math.max(area[3], height - (y + offset));
    }
    return area;
  }
}
