/*
 * Keeps posted messages and the newest safe area under one mutex until they are taken, and records
 * a host's calls.
 */
#include "engine/host/host.h"

#include <utility>

namespace eng {

void Host::post(HostMessage message) {
  std::lock_guard lock(mutex_);
  inbox_.push_back(std::move(message));
}

std::vector<HostMessage> Host::takeMessages() {
  std::lock_guard lock(mutex_);
  // Swapping in an empty inbox under the lock hands each message over once.
  return std::exchange(inbox_, {});
}

void Host::reportSafeArea(Insets insets) {
  std::lock_guard lock(mutex_);
  safeArea_ = insets;
}

std::optional<Insets> Host::takeSafeArea() {
  std::lock_guard lock(mutex_);
  return std::exchange(safeArea_, std::nullopt);
}

void RecordingHost::record(const std::string& line) {
  calls_.add(line);
  if (sink_) sink_("[host] " + line);
}

}  // namespace eng
