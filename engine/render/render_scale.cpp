/*
 * Turns measured frame times into a resolution share. next() gathers durations and passes each
 * full window's median to judge(), which lets loweringJudged() settle an earlier lowering before
 * it weighs a new step. Counters and medians carry over from call to call, so one governor should
 * see the frames in order.
 */
#include "engine/render/render_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

float RenderScaleGovernor::next(int settingPercent, float frameSeconds, float budgetSeconds) {
  if (settingPercent > 0) {
    // Forgetting automatic mode here is what makes a later setting of 0 start again from a fresh
    // governor.
    automatic_ = false;
    scale_ = std::clamp(settingPercent / 100.f, kSteps.back(), 1.f);
    return scale_;
  }
  if (!automatic_) {
    *this = RenderScaleGovernor{};
    automatic_ = true;
  }
  if (frameSeconds > 0 && budgetSeconds > 0) {
    window_.push_back(frameSeconds);
    if (window_.size() == size_t(kWindowFrames)) {
      // Only element 15 of the 30 needs its sorted place; the rest stay unordered, which is
      // harmless as the window is emptied next.
      std::nth_element(window_.begin(), window_.begin() + kWindowFrames / 2, window_.end());
      float median = window_[kWindowFrames / 2];
      window_.clear();
      judge(median, budgetSeconds);
    }
  }
  return scale_;
}

void RenderScaleGovernor::judge(float median, float budget) {
  if (floorWindows_ > 0 && --floorWindows_ == 0) floor_ = kSteps.size() - 1;
  if (step_ == 0) {
    atFull_.push_back(median);
    if (atFull_.size() > kFullWindowsKept) atFull_.erase(atFull_.begin());
  }
  if (!loweringJudged(median)) return;
  // A raise sets sinceRaise_ to 0, so the next two windows count as 1 and 2, on trial; 3 means the
  // raise held.
  bool onTrial = sinceRaise_ >= 0 && ++sinceRaise_ <= 2;
  if (median > budget * 1.05f) {
    sinceRaise_ = -1;
    if (onTrial) {
      // The step it came from held: back to it, and longer before the next try.
      tryAfter_ = std::min(tryAfter_ * 2, kLongestTryWindows);
      moveTo(step_ + 1);
      return;
    }
    if (step_ >= floor_) return;
    // With a 16.7 ms budget the mark is 15 ms: a 30 ms median at full resolution predicts 21.7 at
    // 85 % and 14.7 at 70 %, so step 2 is taken.
    size_t step = step_ + 1;
    while (step < floor_ && predicted(median, step) > budget * 0.9f) ++step;
    loweredFrom_ = step_;
    moveTo(step);
    return;
  }
  if (sinceRaise_ > 2) {
    sinceRaise_ = -1;
    tryAfter_ = kFirstTryWindows;
  }
  ++onTimeWindows_;
  if (step_ == 0) return;
  if (predicted(median, step_ - 1) < budget * 0.8f || onTimeWindows_ >= tryAfter_) {
    sinceRaise_ = 0;
    moveTo(step_ - 1);
  }
}

bool RenderScaleGovernor::loweringJudged(float median) {
  if (loweredFrom_ == kNotLowered) return true;
  // Lowerings start from full resolution or from a step that paid, so this is never empty.
  float full = *std::min_element(atFull_.begin(), atFull_.end());
  if (median <= full * 0.9f) {
    loweredFrom_ = kNotLowered;
    nextFloorWindows_ = kFirstFloorWindows;
    return true;
  }
  if (step_ < floor_) {
    moveTo(floor_);
    return false;
  }
  // Not even the fewest pixels made the frames faster: what holds them up is not the pixels.
  floor_ = std::exchange(loweredFrom_, kNotLowered);
  floorWindows_ = nextFloorWindows_;
  nextFloorWindows_ = std::min(nextFloorWindows_ * 2, kLongestTryWindows);
  moveTo(floor_);
  return false;
}

void RenderScaleGovernor::moveTo(size_t step) {
  if (step == step_) return;
  step_ = step;
  scale_ = kSteps[step];
  onTimeWindows_ = 0;
}

float RenderScaleGovernor::predicted(float seconds, size_t step) const {
  float ratio = kSteps[step] / kSteps[step_];
  return seconds * ratio * ratio;
}

float renderBudget(int frameCap) {
  return 1.f / float(frameCap > 0 ? frameCap : 60);
}

}  // namespace eng
