/*
 * Stores each line before the sink sees it, dropping the oldest in bulk.
 */
#include "engine/core/log.h"

namespace eng {

void Log::write(const std::string& line) {
  if (lines_.size() >= capacity_) lines_.erase(lines_.begin(), lines_.begin() + capacity_ / 2);
  lines_.push_back(line);
  if (sink_) sink_(line);
}

}  // namespace eng
