// How much of the screen's resolution the 3D view is drawn at (the GUI is always drawn at
// full resolution). The player picks a fixed share or automatic; automatic starts at full
// resolution, lowers the share while frames miss their time and raises it again once they
// have time to spare.
//
//   RenderScaleGovernor::next   the share for the next frame, from the player's setting, the
//                               last frame's real duration and the time a frame may take
//   renderBudget                that time for a frame cap (Runtime::frameCap)
//
// Contracts:
// - A setting above 0 is a percentage: the share is that (held to 50..100 %) at once, whatever
//   the frames do. Setting 0 is automatic, which starts at full resolution each time it is
//   chosen.
// - Automatic shares are the steps 100, 85, 70, 60 and 50 %. Frames are judged a window of 30
//   at a time by their median, so a single long frame (a scene loading) changes nothing.
// - A window whose median is more than 5 % over the budget lowers the share: at once to the
//   step that should fit 90 % of the budget (a frame's cost taken to grow with its pixels,
//   the share squared), and by one step at least.
// - A window on time raises the share one step when that step should fit 80 % of the budget.
//   The gap between the two marks is the hysteresis that keeps it from swinging between steps.
// - A display that waits for its refresh hides spare time (every frame then takes the whole
//   budget), so after windows on time for a while (2 s) automatic tries one step up anyway. A
//   step up that misses within two windows goes back to the step it came from and doubles the
//   wait before the next try (up to about a minute); one that holds resets the wait.
// - A lowering whose next window is not at least 10 % faster than full resolution (the
//   fastest of the last three windows at full resolution, so that one window slowed by other
//   work cannot make a slower share look like a gain) is followed by a window at the lowest
//   step allowed (where a stretch that costs the same
//   at any share, as on a software renderer, is most likely to pay). If that is not 10 % faster
//   either, the lowering is undone and automatic goes no lower than that for a while: the
//   frames are held up by something other than the pixels (the CPU, or a renderer for which
//   the stretch costs what the pixels saved), and a blurrier picture would buy nothing. The
//   while is 32 windows (about 16 s), doubled each time a lowering fails again up to 128, and
//   back to 32 once one pays, so one window slowed by other work keeps the picture from the
//   right share for seconds rather than for a minute.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace eng {

class RenderScaleGovernor {
 public:
  static constexpr std::array<float, 5> kSteps{1.f, 0.85f, 0.7f, 0.6f, 0.5f};
  static constexpr int kWindowFrames = 30;

  float next(int settingPercent, float frameSeconds, float budgetSeconds);
  float scale() const { return scale_; }

 private:
  static constexpr int kFirstTryWindows = 4, kLongestTryWindows = 128;
  static constexpr int kFirstFloorWindows = 32;
  static constexpr size_t kNotLowered = size_t(-1);

  void judge(float median, float budget);
  // After a lowering: false when it is still being judged and this window is spent on that.
  bool loweringJudged(float median);
  void moveTo(size_t step);
  // What a frame that took `seconds` at the current step should take at `step`.
  float predicted(float seconds, size_t step) const;

  float scale_ = 1;
  bool automatic_ = false;
  size_t step_ = 0;
  std::vector<float> window_;
  int onTimeWindows_ = 0;  // since the last change of step
  int tryAfter_ = kFirstTryWindows;
  int sinceRaise_ = -1;               // windows since a raise still on trial; -1 when none is
  size_t loweredFrom_ = kNotLowered;  // the step before a lowering not yet judged
  // The medians of the last windows at full resolution, newest last.
  static constexpr size_t kFullWindowsKept = 3;
  std::vector<float> atFull_;
  size_t floor_ = kSteps.size() - 1;           // the lowest step it may take
  int floorWindows_ = 0;                       // windows until the floor is lifted again
  int nextFloorWindows_ = kFirstFloorWindows;  // how long the next floor holds
};

float renderBudget(int frameCap);

}  // namespace eng
