/*
 * Collects steps on stored values and works out what they would leave, without writing anything
 * itself. The builder calls append steps in order and return the change for chaining. The outcome
 * then replays them over values fetched through the caller's function, each step seeing the
 * results of those before it. It is all or nothing: one refused take or claim gives back the
 * starting values.
 */
#include "engine/store/progress_change.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

namespace eng {
namespace {

// Sums in 64 bits and clamps, so 2147483647 + 1 stays 2147483647 instead of overflowing.
int addHeld(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<int> readsAsInt(const StoredValue& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  const std::string& text = std::get<std::string>(value);
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be a number that fits an int: "12" reads as 12, while "12x", " 12" and ""
  // do not.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

ProgressChange& ProgressChange::set(std::string key, StoredValue value) {
  steps_.push_back({Kind::kSet, std::move(key), std::move(value)});
  return *this;
}

ProgressChange& ProgressChange::add(std::string key, int amount) {
  steps_.push_back({Kind::kAdd, std::move(key), amount});
  return *this;
}

ProgressChange& ProgressChange::take(std::string key, int amount) {
  steps_.push_back({Kind::kTake, std::move(key), amount});
  return *this;
}

ProgressChange& ProgressChange::claim(std::string key, StoredValue value) {
  steps_.push_back({Kind::kClaim, std::move(key), std::move(value)});
  return *this;
}

bool ProgressChange::touches(const std::string& key) const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [&](const Step& step) { return step.key == key; });
}

std::optional<StoredValue> ProgressChange::valueSet(const std::string& key) const {
  std::optional<StoredValue> value;
  for (const Step& step : steps_) {
    // The last set of the key wins; adds, takes and claims are ignored here.
    if (step.kind == Kind::kSet && step.key == key) value = step.value;
  }
  return value;
}

ProgressChange::Outcome ProgressChange::outcome(const Current& current) const {
  Outcome out;
  auto held = [&](const std::string& key) -> std::optional<StoredValue>& {
    auto it = out.values.find(key);
    if (it == out.values.end()) it = out.values.emplace(key, current(key)).first;
    return it->second;
  };
  // Fetching every key first puts even those of later steps into the refusal's values.
  for (const Step& step : steps_) held(step.key);  // what a refusal leaves
  const auto before = out.values;

  for (const Step& step : steps_) {
    std::optional<StoredValue>& value = held(step.key);
    if (step.kind == Kind::kSet) {
      value = step.value;
      continue;
    }
    if (step.kind == Kind::kClaim) {
      // A claim is refused when the key already holds this very value; the number 1 and the text
      // "1" differ.
      if (value == step.value) return {true, before, {}};
      value = step.value;
      continue;
    }
    // A missing key counts as 0; so does unreadable text, which is also reported.
    std::optional<int> number = value ? readsAsInt(*value) : 0;
    if (!number) {
      out.unreadText.emplace_back(step.key, std::get<std::string>(*value));
      number = 0;
    }
    const int amount = std::get<int>(step.value);
    if (step.kind == Kind::kTake) {
      // Taking 5 from 3 refuses the whole change, earlier steps included.
      if (*number < amount) return {true, before, {}};
      value = *number - amount;
    } else {
      value = addHeld(*number, amount);
    }
  }
  return out;
}

}  // namespace eng
