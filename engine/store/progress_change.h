// One step that changes several keys of the progress store at once, kept as data so that it can
// be carried out again on the file's values when it is saved: a purchase (the weapon and the new
// total), a map's points and its unlock.
//
//   ProgressChange::set / add / take / claim    building a change, one step a call
//   ProgressChange::outcome                     what the change leaves on the keys it touches
//   readsAsInt                                  how an int is read from a value of either kind
//
// Contracts:
//  - A change is carried out whole or not at all. add and take work on what the key holds at
//    the moment the change is carried out, not on what its maker once read: two games adding to
//    one file both count.
//  - add is held to int's range. take (of an amount from 0) refuses the whole change when the key
//  holds less than the
//    amount; claim refuses it when the key holds the value already. A refused change leaves
//    every key as it was.
//  - An int is read from an int, or from a text holding a whole decimal number in int's range;
//    anything else (a missing key, other text) reads as the caller's fallback.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::unordered_map<std::string, StoredValue>;

std::optional<int> readsAsInt(const StoredValue& value);

class ProgressChange {
 public:
  enum class Kind { kSet, kAdd, kTake, kClaim };
  struct Step {
    Kind kind;
    std::string key;
    StoredValue value;  // the amount, for add and take
  };
  // What a key holds before the change, as the store or the file shows it (nullopt: nothing).
  using Current = std::function<std::optional<StoredValue>(const std::string& key)>;
  struct Outcome {
    bool refused = false;
    // Every key the change touches, as it leaves them (nullopt: still nothing there).
    std::unordered_map<std::string, std::optional<StoredValue>> values;
    // Each key an addition or a take met holding text that reads as no number (counted as 0),
    // with that text.
    std::vector<std::pair<std::string, std::string>> unreadText;
  };

  ProgressChange& set(std::string key, StoredValue value);
  ProgressChange& add(std::string key, int amount);
  ProgressChange& take(std::string key, int amount);
  ProgressChange& claim(std::string key, StoredValue value);

  const std::vector<Step>& steps() const { return steps_; }
  // True when the change is one plain set (the store's setInt and setString).
  bool isOneSet() const { return steps_.size() == 1 && steps_[0].kind == Kind::kSet; }
  bool touches(const std::string& key) const;
  // The value the change's last plain set of `key` writes; nullopt when none sets it.
  std::optional<StoredValue> valueSet(const std::string& key) const;
  // The change carried out on `current`, step by step; a refusal keeps `values` as `current`
  // showed them.
  Outcome outcome(const Current& current) const;

 private:
  std::vector<Step> steps_;
};

}  // namespace eng
