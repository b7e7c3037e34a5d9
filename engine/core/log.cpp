/*
 * Keeps each line, then passes it to the sink if set.
 */
#include "engine/core/log.h"

namespace eng {

void Log::write(const std::string& line) {
  lines_.add(line);
  if (sink_) sink_(line);
}

}  // namespace eng
