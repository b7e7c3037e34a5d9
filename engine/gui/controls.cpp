/*
 * Turns touches and keys into actions, and draws the controls as retained items from back to
 * front. Each frame a button or a slider that is no gauge looks through the touches, claims a
 * finger by its id when it goes down on the control, and follows only that finger until it ends or
 * is canceled. An id of -1 means no finger is held, so a second finger cannot take over a control
 * in use.
 */
#include "engine/gui/controls.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace eng {

void UiButton::tap() {
  runActions(onTap, rt().log());
}

void UiButton::onFrame() {
  for (const std::string& key : keys)
    if (rt().input().takeKeyDown(key)) {
      tap();
      return;
    }
  for (const Touch& t : rt().input().touches()) {
    if (t.phase == TouchPhase::Began && pressedFinger_ < 0 && receivesTouch(t.position))
      pressedFinger_ = t.fingerId;
    if (t.fingerId != pressedFinger_) continue;
    if (t.phase == TouchPhase::Ended) {
      // Let go before tap(), so the button no longer counts as pressed while its actions run. A
      // finger lifted outside releases it without a tap.
      pressedFinger_ = -1;
      if (containsTouch(t.position)) tap();
      return;  // the tap may have hidden this button or left the scene
    }
    if (t.phase == TouchPhase::Canceled) pressedFinger_ = -1;
  }
}

void UiButton::draw(Gui& gui) const {
  DrawItem back;
  back.kind = DrawItem::Kind::Image;
  back.rect = screenRect();
  back.image = texture;
  // A held button is drawn at 70% of its colour, with its alpha unchanged.
  back.color = pressed() ? Color{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a} : color;
  gui.addRetained(back);
  if (text.empty()) return;
  DrawItem label;
  label.kind = DrawItem::Kind::Label;
  label.rect = back.rect;
  label.text = text;
  label.fontSize = back.rect.height * 0.5f;
  label.align = TextAlign::MiddleCenter;
  gui.addRetained(std::move(label));
}

void UiButton::describe(Describe<UiButton>& d) {
  Widget::describe(d);
  d.field("text", &UiButton::text)
      .field("texture", &UiButton::texture)
      .field("color", &UiButton::color)
      .field("onTap", &UiButton::onTap)
      .field("keys", &UiButton::keys)
      .op("tap", &UiButton::tap);
}

void UiSlider::setValue(float v) {
  // std::clamp needs its low bound first, so the two are put in order here: a slider from 10 down
  // to 0 works too.
  v = std::clamp(v, std::min(min, max), std::max(min, max));
  // Compared after clamping, so a finger dragged on past the end does not run onChange again.
  if (v == value) return;
  value = v;
  runActions(onChange, rt().log());
}

float UiSlider::share() const {
  // The first case avoids a division by zero. The clamp is needed because value is a public field
  // and can be set outside the range without setValue().
  return max == min ? 0 : std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

void UiSlider::onFrame() {
  if (gauge) return;
  for (const Touch& t : rt().input().touches()) {
    if (t.phase == TouchPhase::Began && dragFinger_ < 0 && receivesTouch(t.position))
      dragFinger_ = t.fingerId;
    if (t.fingerId != dragFinger_) continue;
    Rect r = screenRect();
    // On a slider at x 100, 200 wide, from 0 to 10, a touch at x 150 sets 2.5. The finger may
    // leave the slider while dragging, since setValue() clamps. This comes before the release
    // below, so the last position counts.
    if (r.width > 0) setValue(min + (max - min) * (t.position.x - r.x) / r.width);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) dragFinger_ = -1;
  }
}

void UiSlider::draw(Gui& gui) const {
  if (gauge) return drawGauge(gui);
  DrawItem track;
  track.kind = DrawItem::Kind::Image;
  track.rect = screenRect();
  track.image = "slider";
  gui.addRetained(track);
  DrawItem knob = track;
  knob.image = "sliderknob";
  // The knob fills most of the height, which is all the slider's to touch.
  float side = track.rect.height * kKnobShare;
  // Centres the knob on the value, so at either end half of it sticks out past the track.
  knob.rect = {track.rect.x + share() * track.rect.width - side / 2,
               track.rect.y + (track.rect.height - side) / 2, side, side};
  gui.addRetained(knob);
}

// A dark well, the filled part, and a frame over both, so the bar reads over any background.
void UiSlider::drawGauge(Gui& gui) const {
  DrawItem well;
  well.kind = DrawItem::Kind::Image;
  well.rect = screenRect();
  well.image = "black";
  well.color = {1, 1, 1, 0.55f};
  gui.addRetained(well);
  // A quarter of the height at most, so a thin bar keeps a visible filling: 8 pixels high gives an
  // inset of 2 and a filling of 4.
  float inset = std::min(3.0f, well.rect.height / 4);
  DrawItem filled = well;
  filled.image = "white";
  filled.color = fill;
  filled.rect = {well.rect.x + inset, well.rect.y + inset, (well.rect.width - 2 * inset) * share(),
                 well.rect.height - 2 * inset};
  gui.addRetained(filled);
  DrawItem frame = well;
  frame.image = "gauge_frame";
  // The copy carries the well's 0.55 alpha, which must be reset for a solid frame.
  frame.color = {1, 1, 1, 1};
  gui.addRetained(frame);
}

void UiSlider::describe(Describe<UiSlider>& d) {
  Widget::describe(d);
  d.field("min", &UiSlider::min)
      .field("max", &UiSlider::max)
      .field("value", &UiSlider::value)
      .field("onChange", &UiSlider::onChange)
      .field("gauge", &UiSlider::gauge)
      .field("fill", &UiSlider::fill);
}

void ShownEvent::onEnable() {
  runActions(onShown, rt().log());
}

void ShownEvent::describe(Describe<ShownEvent>& d) {
  d.field("onShown", &ShownEvent::onShown);
}

}  // namespace eng
