/*
 * Reads the JSON binding map and turns events fed between frames into one view per frame. Parsing
 * refuses at the first bad entry, and the file name is put in front as the error leaves. Feeding
 * changes the between-frame state (held sets, axis values, pending touches, the newest rotation
 * rate) and tells the journal first when there is one. beginFrame() then copies that state,
 * keeping the previous sets so that down and up are differences between two snapshots. Axis values
 * set directly are the exception: axis() reads them live.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

namespace {

using Json = nlohmann::json;

// The largest frame's worth an axis that counts motion may declare.
constexpr double kMostAxisReach = 1e6;

// Refuses the map, told on its entry.
[[noreturn]] void refuse(const std::string& entry, const std::string& reason) {
  throw std::runtime_error(entry + ": " + reason);
}

void refuseUnknownKeys(const Json& j, std::initializer_list<const char*> known,
                       const std::string& entry) {
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
      refuse(entry, "unknown key '" + key + "'");
  }
}

// Returns a reference into j, not a copy, so callers can loop over its items() for as long as j
// lives.
const Json& objectAt(const Json& j, const char* key, const std::string& form) {
  auto it = j.find(key);
  if (it == j.end()) refuse("the map", std::string("needs \"") + key + "\": " + form);
  if (!it->is_object()) refuse(std::string("\"") + key + "\"", "expected " + form);
  return *it;
}

// A list of names of `what` ("key", "button").
std::vector<std::string> names(const Json& j, const std::string& entry, const std::string& what) {
  if (!j.is_array()) refuse(entry, "expected a list of " + what + " names");
  std::vector<std::string> keys;
  for (const Json& k : j) {
    if (!k.is_string() || k.get_ref<const std::string&>().empty())
      refuse(entry, "a " + what + " name is a non-empty string, not " + k.dump());
    keys.push_back(k.get<std::string>());
  }
  return keys;
}

// A number from above 0 to `most`.
float positive(const Json& j, double most, const std::string& entry) {
  // Anything but a number becomes 0 here, since get<double>() on a string would throw the
  // library's own error instead of one naming the entry. With most at 100, 100 passes while 0, -1
  // and 100.5 are refused.
  double value = j.is_number() ? j.get<double>() : 0;
  if (!j.is_number() || !(value > 0 && value <= most))
    refuse(entry, "expected a number above 0 and up to " + std::to_string(int(most)) + ", not " +
                      j.dump());
  return static_cast<float>(value);
}

InputMap::AxisKeys axisOf(const Json& j, const std::string& entry) {
  if (!j.is_object()) refuse(entry, "expected an object");
  refuseUnknownKeys(j, {"positive", "negative", "most"}, entry);
  InputMap::AxisKeys axis;
  if (j.contains("positive")) axis.positive = names(j["positive"], entry + ": \"positive\"", "key");
  if (j.contains("negative")) axis.negative = names(j["negative"], entry + ": \"negative\"", "key");
  if (j.contains("most")) axis.most = positive(j["most"], kMostAxisReach, entry + ": \"most\"");
  return axis;
}

// Each held control (touches) and each pad button names buttons the map has.
void readTouches(const Json& j, InputMap& map) {
  for (const auto& [button, control] : objectAt(j, "touches", "an object").items()) {
    std::string entry = "touch '" + button + "'";
    if (!map.buttons.count(button)) refuse(entry, "no button of that name in \"buttons\"");
    if (!control.is_string() || control.get_ref<const std::string&>().empty())
      refuse(entry, "expected the name of an on-screen control, not " + control.dump());
    map.touches[button] = control.get<std::string>();
  }
}

void readPad(const Json& j, InputMap& map) {
  const char* form = "an object of {PAD BUTTON: [BUTTON, ...]}";
  for (const auto& [padButton, held] : objectAt(j, "pad", form).items()) {
    std::string entry = "pad '" + padButton + "'";
    std::vector<std::string> buttons = names(held, entry, "button");
    for (const std::string& button : buttons)
      if (!map.buttons.count(button)) refuse(entry, "no button '" + button + "' in \"buttons\"");
    map.pad[padButton] = buttons;
  }
}

void readMap(const Json& j, InputMap& map) {
  if (!j.is_object()) refuse("the map", "expected a JSON object");
  refuseUnknownKeys(j, {"buttons", "axes", "touches", "pad", "pointerDragScale"}, "the map");
  const char* bindings = "an object of {BUTTON: [KEY, ...]}";
  // Buttons are read first because the touches and pad readers check their names against
  // map.buttons; in another order those names would be refused.
  for (const auto& [button, keys] : objectAt(j, "buttons", bindings).items()) {
    std::string entry = "button '" + button + "'";
    map.buttons[button] = names(keys, entry, "key");
    if (map.buttons[button].empty()) refuse(entry, "binds no key");
  }
  for (const auto& [axis, ends] : objectAt(j, "axes", "an object of {AXIS: {...}}").items())
    map.axes[axis] = axisOf(ends, "axis '" + axis + "'");
  if (j.contains("touches")) readTouches(j, map);
  if (j.contains("pad")) readPad(j, map);
  if (j.contains("pointerDragScale"))
    map.pointerDragScale =
        positive(j["pointerDragScale"], InputMap::kMostDragScale, "\"pointerDragScale\"");
}

}  // namespace

InputMap InputMap::load(const DataReader& data, const std::string& relative) {
  return parse(data.read(relative), data.locate(relative));
}

InputMap InputMap::parse(const std::string& text, const std::string& name) {
  InputMap map;
  map.file = name;
  try {
    readMap(Json::parse(text), map);
  } catch (const Json::exception& e) {
    // The library's exceptions do not derive from std::runtime_error, so they need a handler of
    // their own; refusals from the readers above take the one below.
    throw std::runtime_error(name + ": not valid JSON: " + e.what());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
  return map;
}

// Kept apart from parse() because the caller supplies the platform's key names. It runs outside
// parse()'s handlers, so it puts the file in front itself.
void InputMap::checkKeyNames(const KeyNames& isKeyName) const {
  auto check = [&](const std::vector<std::string>& keys, const std::string& entry) {
    for (const std::string& k : keys)
      if (!isKeyName(k))
        throw std::runtime_error(file + ": " + entry + ": unknown key '" + k + "'");
  };
  for (const auto& [button, keys] : buttons) check(keys, "button '" + button + "'");
  for (const auto& [axis, ends] : axes) {
    check(ends.positive, "axis '" + axis + "'");
    check(ends.negative, "axis '" + axis + "'");
  }
}

// A let-go waits only if the press came since the last snapshot. Down and up before one frame: the
// name stays in now, the snapshot sees it held, settle() then removes it and the next snapshot
// sees it up. A new press before that snapshot cancels the waiting let-go.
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
  if (!std::isfinite(value)) value = 0;
  if (auto axis = map_.axes.find(name); axis != map_.axes.end())
    value = std::clamp(value, -axis->second.most, axis->second.most);
  if (journal_) journal_->axis(name, value);
  setAxes_[name] = value;
}

void Input::touch(int fingerId, TouchPhase phase, Vec2 position, bool byFinger) {
  if (journal_) journal_->touch(fingerId, phase, position);
  pendingTouches_.push_back({fingerId, position, {0, 0}, phase, byFinger});
}

// One component that is not finite drops the whole rate. Bounding before the turn is enough, as
// screenRate() only swaps and negates axes: in Landscape {50, 2, 0} is held to {40, 2, 0} and
// becomes {-2, 40, 0}. The journal gets the rate before the turn, with the hold, so a replay turns
// it once.
void Input::setGyro(Vec3 deviceRate, DeviceHold hold) {
  if (!isFinite(deviceRate)) deviceRate = {0, 0, 0};
  deviceRate = glm::clamp(deviceRate, -kMostGyroRate, kMostGyroRate);
  if (journal_) journal_->gyro(deviceRate, hold);
  fedGyro_ = screenRate(deviceRate, hold);
}

void Input::releaseAll() {
  heldControls_.clear();
  // Told before the held state is cleared, because these loops read the sets that the lines below
  // empty. Axes at 0 and fingers already lifted have nothing to let go.
  if (journal_) {
    for (const std::string& k : heldKeys_.now) journal_->key(k, false);
    for (const std::string& b : heldButtons_.now) journal_->button(b, false);
    for (const auto& [name, value] : setAxes_)
      if (value != 0) journal_->axis(name, 0);
    if (fedGyro_ != Vec3(0, 0, 0)) journal_->gyro({0, 0, 0}, DeviceHold::Upright);
    for (const Touch& t : fingers_)
      if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled &&
          t.fingerId < kHeldControlFinger)
        journal_->touch(t.fingerId, TouchPhase::Canceled, t.position);
  }
  heldKeys_.clear();
  heldButtons_.clear();
  setAxes_.clear();
  fedGyro_ = {0, 0, 0};
  // What has not reached a frame yet never happened; what is down is cancelled.
  pendingTouches_.clear();
  for (const Touch& t : fingers_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      pendingTouches_.push_back({t.fingerId, t.position, {0, 0}, TouchPhase::Canceled, t.byFinger});
}

// The order matters: the controls' fingers must be pending before applyTouches(), the held sets
// copied before settle() erases the quick presses, and touches_ taken after the events are folded
// in. The old snapshot moves to the previous sets, so down and up compare neighbouring frames.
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
  gyro_ = fedGyro_;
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
    // Once one event of a finger waits, its later ones wait too, or they would overtake it. Began
    // at x 10, Moved to 14 and Ended at 14 between two frames give one frame with Began at 14 and
    // a delta of 4, then one with Ended and a delta of 0.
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
    // Counts on for every entry, pressed or not, so a control keeps the same finger id from its
    // press to its lift.
    int finger = id++;
    auto pressed = heldControls_.find(button);
    if (held(button) && pressed == heldControls_.end()) {
      std::optional<Vec2> at = locate ? locate(control) : std::nullopt;
      // Nothing is recorded, so the search is repeated each frame while the button stays held, and
      // the press lands once the control appears.
      if (!at) continue;
      Touch t{finger, *at, {0, 0}, TouchPhase::Began, false};
      pendingTouches_.push_back(t);
      heldControls_.emplace(button, t);
    } else if (!held(button) && pressed != heldControls_.end()) {
      // Lifts at the point where it went down, without locating the control again, so the finger
      // ends even if the control has since gone.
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
  // The key is marked only if it did go down, so asking about an idle key takes nothing from a
  // later caller.
  return keyDown(name) && takenKeys_.insert(name).second;
}

bool Input::keyUp(const std::string& name) const {
  return !keys_.count(name) && previousKeys_.count(name);
}

// The sets are passed in so that one rule answers for this frame, the last one and the state
// between frames. A directly set button counts even when the map has no entry for it.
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
  // Compares the whole button, not its keys: with E held and F newly pressed, both bound to it,
  // the button was already down, so this is false.
  return button(name) && !buttonIn(name, previousKeys_, previousButtons_);
}

bool Input::buttonUp(const std::string& name) const {
  return !button(name) && buttonIn(name, previousKeys_, previousButtons_);
}

float Input::axis(const std::string& name) const {
  auto set = setAxes_.find(name);
  // A directly set value wins over the keys unless it is 0. The keys give 1, -1, or 0 when both
  // ends are held, whatever most is.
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
