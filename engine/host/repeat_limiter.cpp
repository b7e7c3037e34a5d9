// RepeatLimiter: counts the reports of each kind and picks the ones that reach the log.
#include "engine/host/repeat_limiter.h"

#include <algorithm>

namespace eng {

RepeatLimiter::RepeatLimiter(std::uint64_t first, std::uint64_t every)
    : first_(std::max<std::uint64_t>(first, 1)), every_(std::max<std::uint64_t>(every, 1)) {}

std::optional<std::string> RepeatLimiter::pass(const std::string& kind, const std::string& line) {
  std::uint64_t count;
  {
    std::lock_guard lock(mutex_);
    count = ++seen_[kind];
  }
  if (count < first_) return line;
  if (count == first_)
    return line + " (repeats of this are logged once every " + std::to_string(every_) + ")";
  if ((count - first_) % every_ != 0) return std::nullopt;
  return line + " (" + std::to_string(every_) + " more since it was last logged, " +
         std::to_string(count) + " in all)";
}

}  // namespace eng
