// The newest lines of a record that may run for hours (a log, a stand-in's calls): once it holds
// its capacity, adding drops the older half, so a line costs the same on average however long
// the run and the record never holds more than its capacity.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

class RecentLines {
 public:
  explicit RecentLines(size_t capacity) : capacity_(std::max<size_t>(capacity, 2)) {}

  void add(std::string line) {
    if (lines_.size() >= capacity_)
      lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(capacity_ / 2));
    lines_.push_back(std::move(line));
  }
  // Oldest first.
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  void setCapacity(size_t capacity) { capacity_ = std::max<size_t>(capacity, 2); }

 private:
  size_t capacity_;
  std::vector<std::string> lines_;
};

}  // namespace eng
