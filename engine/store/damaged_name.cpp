// damagedFileName: the timestamp suffix, then a counter until the name is free.
#include "engine/store/damaged_name.h"

#include <cstdio>

namespace eng {

std::string damagedFileName(const std::string& path, const std::tm& when,
                            const std::function<bool(const std::string&)>& taken) {
  char stamp[80];  // room for any int in each field, so no truncation is possible
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  const std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  // Counting from 2 reads as "the second damaged file this second".
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace eng
