// The desktop host: which call shows what, the video's countdown, the close control and how the
// stand-in is drawn.
#include "engine/host/desktop_host.h"

#include <cmath>

#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace eng {

namespace {

DrawItem item(DrawItem::Kind kind, const Rect& rect) {
  DrawItem d;
  d.kind = kind;
  d.rect = rect;
  return d;
}

DrawItem imageItem(const Rect& rect, const std::string& texture) {
  DrawItem d = item(DrawItem::Kind::Image, rect);
  d.image = texture;
  return d;
}

DrawItem labelItem(const Rect& rect, const std::string& text, float fontSize) {
  DrawItem d = item(DrawItem::Kind::Label, rect);
  d.text = text;
  d.fontSize = fontSize;
  d.align = TextAlign::MiddleCenter;
  return d;
}

}  // namespace

void DesktopHost::call(const std::string& method) {
  write("[host] " + method);
}

void DesktopHost::call(const std::string& method, int argument) {
  std::string request = method + " " + std::to_string(argument);
  if (method == "ShowChaPing" && interstitialStandIns_) return show(Stand::Interstitial, request);
  if (method == "ShowVideoAD") return show(Stand::Video, request);
  write("[host] " + request);
  // Only raises a flag for the window to read through quitRequested(); any other argument is just
  // logged.
  if (method == "OutGame" && argument == 1) quitRequested_ = true;
}

void DesktopHost::show(Stand stand, const std::string& request) {
  // Tested before any state changes, so a dropped request leaves the running countdown untouched.
  if (showing()) {
    write("[host] " + request + " (dropped: an advertisement is up)");
    return;
  }
  write("[host] " + request);
  showing_ = stand;
  // Set for an interstitial too, but update() counts it down only for a video.
  remaining_ = kVideoSeconds;
}

// The countdown comes first: a video whose time ran out in this frame has been watched.
void DesktopHost::update(float unscaledDt, const Input& input, Vec2 screen) {
  // Kept because closeControl() and draw() work from it: the close control is hit-tested at the
  // size it is next drawn with.
  screen_ = screen;
  if (showing_ == Stand::Video) {
    remaining_ -= unscaledDt;
    if (remaining_ <= 0) {
      showing_ = Stand::None;
      // The message waits in the base class's inbox until takeMessages() collects it.
      post({kRewardObject, kRewardOperation, kRewardResult});
      return;
    }
  }
  if (!showing()) return;
  for (const Touch& t : input.touches()) {
    Vec2 fromTop{t.position.x, screen_.y - t.position.y};
    if (t.phase == TouchPhase::Ended && closeControl().containsClosed(fromTop)) {
      showing_ = Stand::None;
      return;
    }
  }
}

void DesktopHost::draw(Gui& gui) const {
  if (!showing()) return;
  Rect whole{0, 0, screen_.x, screen_.y};
  Rect close = closeControl();
  // Added from back to front, so the close control and its label come after the backdrop and
  // caption that fill the screen.
  gui.addRetained(imageItem(whole, "ad_backdrop"));
  gui.addRetained(labelItem(whole, captionText(), screen_.y * 0.08f));
  gui.addRetained(imageItem(close, "button"));
  gui.addRetained(labelItem(close, "X", close.height * 0.6f));
}

// Sized from the screen height alone: at 1280 x 800 the side is 80 and the margin 20, which puts
// the square at x 1180, y 20.
Rect DesktopHost::closeControl() const {
  float side = screen_.y * 0.1f;
  float margin = side * 0.25f;
  return {screen_.x - margin - side, margin, side, side};
}

std::string DesktopHost::captionText() const {
  if (showing_ != Stand::Video) return "Advertisement";
  // Rounding up turns 4.2 seconds into 5 and keeps the caption at 1 until the end; 0 is not shown,
  // since update() closes the video once the time reaches it.
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_)));
}

void DesktopHost::write(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace eng
