// Keeps a failure that repeats on every frame from flooding the log.
//
//   RepeatLimiter   pass(kind, line): the line to write for this report, or nothing
//
// Contracts:
// - Each kind is counted on its own: a new kind is written in full however noisy another is.
// - The first `first` reports of a kind are written as they come, the last of them saying that
//   further ones are summed up; after that one in every `every` is written, saying how many
//   reports it stands for, so the log still shows how often a failure happens.
// - Safe from any thread.
// - The caller bounds the number of kinds: a kind names where and how something failed (a
//   method and the step that failed), never text that changes from one report to the next.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace eng {

class RepeatLimiter {
 public:
  // Both at least 1.
  explicit RepeatLimiter(std::uint64_t first = 3, std::uint64_t every = 100);

  std::optional<std::string> pass(const std::string& kind, const std::string& line);

 private:
  const std::uint64_t first_;
  const std::uint64_t every_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::uint64_t> seen_;  // kind -> reports so far
};

}  // namespace eng
