// The count behind the ad-request markers of pauses and failures: every first event logs
// "ADMOB", every second one "HEYZAP" and starts the count again. The count lives in the store
// under `key`, so it carries into the next map and the next launch.
#pragma once

#include <string>

namespace eng {
class Services;
}

void countAdRequest(eng::Services& rt, const std::string& key);
