// The engine log: plain lines, in order. The headless runner prints them, tests read them back,
// the window build writes them to standard error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/recent_lines.h"

namespace eng {

class Log {
 public:
  using Sink = std::function<void(const std::string&)>;

  void write(const std::string& line);
  // An error inside an operation: logged, and the game goes on.
  void error(const std::string& line) { write("error: " + line); }

  const std::vector<std::string>& lines() const { return lines_.lines(); }

 protected:
  // Where each line goes as well (empty: nowhere); published by LogOwner below.
  void setSink(Sink sink) { sink_ = std::move(sink); }
  // Keeps only the newest lines so a long soak does not grow without bound.
  void setCapacity(size_t n) { lines_.setCapacity(n); }

 private:
  RecentLines lines_{100000};
  Sink sink_;
};

// The log as the program holds it: the window, the runner, the tools and the tests say where its
// lines go and how many it keeps. A component writes to it and reads it back.
class LogOwner final : public Log {
 public:
  using Log::setCapacity;
  using Log::setSink;
};

}  // namespace eng
