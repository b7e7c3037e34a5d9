// The name a damaged progress file is moved to, so it can be looked at later.
//
//   damagedFileName    "<path>.damaged-<YYYYMMDD-HHMMSS>", or with "-2", "-3", ... appended
//
// Contract: the result is never a name `taken` reports as used, so an earlier damaged file is
// never overwritten. `when` is a broken-down (usually local) time; only its date and time of day
// are used.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace eng {

std::string damagedFileName(const std::string& path, const std::tm& when,
                            const std::function<bool(const std::string&)>& taken);

}  // namespace eng
