#include "engine/input/input.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

InputMap InputMap::load(const DataReader& data, const std::string& relative) {
  return parse(data.read(relative), data.locate(relative));
}

InputMap InputMap::parse(const std::string& text, const std::string& name) {
  InputMap map;
  try {
    nlohmann::json j = nlohmann::json::parse(text);
    for (auto& [button, keys] : j.at("buttons").items())
      map.buttons[button] = keys.get<std::vector<std::string>>();
    for (auto& [axis, ends] : j.at("axes").items()) {
      if (!ends.is_object()) throw std::runtime_error("axis '" + axis + "' must be an object");
      map.axes[axis] = {ends.value("positive", std::vector<std::string>{}),
                        ends.value("negative", std::vector<std::string>{})};
    }
    if (j.contains("touches"))
      map.touches = j.at("touches").get<std::map<std::string, std::string>>();
    if (j.contains("pad"))
      map.pad = j.at("pad").get<std::map<std::string, std::vector<std::string>>>();
    map.pointerDragScale = j.value("pointerDragScale", 1.f);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(name + ": " + e.what());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
  return map;
}

void Input::Held::set(const std::string& name, bool down) {
  if (down) {
    now.insert(name);
    fresh.insert(name);
    letGoLater.erase(name);
  } else if (fresh.count(name)) {
    letGoLater.insert(name);
  } else {
    now.erase(name);
  }
}

void Input::Held::clear() {
  now.clear();
  fresh.clear();
  letGoLater.clear();
}

void Input::Held::settle() {
  for (const std::string& name : letGoLater) now.erase(name);
  letGoLater.clear();
  fresh.clear();
}

void Input::setKey(const std::string& name, bool down) {
  if (journal_) journal_->key(name, down);
  heldKeys_.set(name, down);
}

void Input::setButton(const std::string& name, bool down) {
  if (journal_) journal_->button(name, down);
  heldButtons_.set(name, down);
}

void Input::setAxis(const std::string& name, float value) {
  if (journal_) journal_->axis(name, value);
  setAxes_[name] = value;
}

void Input::touch(int fingerId, TouchPhase phase, Vec2 position) {
  if (journal_) journal_->touch(fingerId, phase, position);
  pendingTouches_.push_back({fingerId, position, {0, 0}, phase});
}

void Input::releaseAll() {
  heldControls_.clear();
  if (journal_) {
    for (const std::string& k : heldKeys_.now) journal_->key(k, false);
    for (const std::string& b : heldButtons_.now) journal_->button(b, false);
    for (const auto& [name, value] : setAxes_)
      if (value != 0) journal_->axis(name, 0);
    for (const Touch& t : fingers_)
      if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled &&
          t.fingerId < kHeldControlFinger)
        journal_->touch(t.fingerId, TouchPhase::Canceled, t.position);
  }
  heldKeys_.clear();
  heldButtons_.clear();
  setAxes_.clear();
  // What has not reached a frame yet never happened; what is down is cancelled.
  pendingTouches_.clear();
  for (const Touch& t : fingers_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      pendingTouches_.push_back({t.fingerId, t.position, {0, 0}, TouchPhase::Canceled});
}

void Input::beginFrame(const LocateControl& locate) {
  pressHeldControls(locate);
  pointerCapture_.reset();
  previousKeys_ = std::exchange(keys_, heldKeys_.now);
  takenKeys_.clear();
  previousButtons_ = std::exchange(buttons_, heldButtons_.now);
  heldKeys_.settle();
  heldButtons_.settle();
  applyTouches();
  touches_ = fingers_;
}

// A finger's events since the last frame fold into one state. Once an event has put it down
// or lifted it, its next such change waits for the next frame, and moves after going down
// keep it beginning.
void Input::applyTouches() {
  // Fingers that ended last frame leave; the rest rest where they were unless moved now.
  std::erase_if(fingers_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : fingers_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  std::vector<Touch> later;
  std::set<int> changed, waiting;
  for (const Touch& event : pendingTouches_) {
    bool changes = event.phase == TouchPhase::Began || event.phase == TouchPhase::Ended ||
                   event.phase == TouchPhase::Canceled;
    if (waiting.count(event.fingerId) || (changes && changed.count(event.fingerId))) {
      waiting.insert(event.fingerId);
      later.push_back(event);
      continue;
    }
    if (changes) changed.insert(event.fingerId);
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Touch& t) { return t.fingerId == event.fingerId; });
    if (it == fingers_.end()) {
      // A lift of a finger that is not down (already gone) means nothing.
      if (event.phase != TouchPhase::Ended && event.phase != TouchPhase::Canceled)
        fingers_.push_back(event);
      continue;
    }
    Vec2 moved = it->deltaPosition + (event.position - it->position);
    bool beginning = it->phase == TouchPhase::Began && event.phase == TouchPhase::Moved;
    *it = event;
    it->deltaPosition = moved;
    if (beginning) it->phase = TouchPhase::Began;
  }
  pendingTouches_ = std::move(later);
}

// Before the snapshot, so that held() is the value the snapshot is about to take.
void Input::pressHeldControls(const LocateControl& locate) {
  int id = kHeldControlFinger;
  for (const auto& [button, control] : map_.touches) {
    int finger = id++;
    auto pressed = heldControls_.find(button);
    if (held(button) && pressed == heldControls_.end()) {
      std::optional<Vec2> at = locate ? locate(control) : std::nullopt;
      if (!at) continue;
      Touch t{finger, *at, {0, 0}, TouchPhase::Began};
      pendingTouches_.push_back(t);
      heldControls_.emplace(button, t);
    } else if (!held(button) && pressed != heldControls_.end()) {
      pressed->second.phase = TouchPhase::Ended;
      pendingTouches_.push_back(pressed->second);
      heldControls_.erase(pressed);
    }
  }
}

bool Input::keyDown(const std::string& name) const {
  return keys_.count(name) && !previousKeys_.count(name);
}

bool Input::takeKeyDown(const std::string& name) {
  return keyDown(name) && takenKeys_.insert(name).second;
}

bool Input::keyUp(const std::string& name) const {
  return !keys_.count(name) && previousKeys_.count(name);
}

bool Input::buttonIn(const std::string& name, const std::set<std::string>& keys,
                     const std::set<std::string>& buttons) const {
  if (buttons.count(name)) return true;
  auto it = map_.buttons.find(name);
  if (it == map_.buttons.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const std::string& k) { return keys.count(k) > 0; });
}

bool Input::button(const std::string& name) const {
  return buttonIn(name, keys_, buttons_);
}

bool Input::buttonDown(const std::string& name) const {
  return button(name) && !buttonIn(name, previousKeys_, previousButtons_);
}

bool Input::buttonUp(const std::string& name) const {
  return !button(name) && buttonIn(name, previousKeys_, previousButtons_);
}

float Input::axis(const std::string& name) const {
  auto set = setAxes_.find(name);
  if (set != setAxes_.end() && set->second != 0) return set->second;
  auto it = map_.axes.find(name);
  if (it == map_.axes.end()) return 0;
  auto held = [this](const std::vector<std::string>& ks) {
    return std::any_of(ks.begin(), ks.end(),
                       [this](const std::string& k) { return keys_.count(k) > 0; });
  };
  return (held(it->second.positive) ? 1.f : 0.f) - (held(it->second.negative) ? 1.f : 0.f);
}

}  // namespace eng
