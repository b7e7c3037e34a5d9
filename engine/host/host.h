// The Android host activity, as the game sees it.
//
//   Host::call       a method of the host activity by name, no argument or one int;
//                    fire-and-forget, nothing comes back
//   Host::onPhone    whether the game runs in a phone's activity (no keyboard or mouse to tell
//                    the player about); the desktop's stand-ins are not one
//   HostInbox        the host's side of the game, for the host's code and the runtime alone:
//     post           a host-to-game message (object, operation, one string); safe from any
//                    thread; the runtime takes and delivers it on the main thread at the start of
//                    a frame
//     reportSafeArea the display's cutout insets as the host measured them; safe from any
//                    thread; the runtime takes the newest report at the start of the next frame
//   RecordingHost    keeps and prints each call, for tests and the headless runner
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/recent_lines.h"

#include "engine/gui/layout.h"

namespace eng {

struct HostMessage {
  std::string object;  // an object path or name in the current scene
  std::string operation;
  std::string argument;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual void call(const std::string& method) = 0;
  virtual void call(const std::string& method, int argument) = 0;
  virtual bool onPhone() const { return false; }

 protected:
  // Open to HostInbox below and to a host that posts from within (the desktop's stand-ins).
  friend class HostInbox;
  void post(HostMessage message);
  // The messages posted since the last take, oldest first.
  std::vector<HostMessage> takeMessages();

  void reportSafeArea(Insets insets);
  // The newest report since the last take, if any.
  std::optional<Insets> takeSafeArea();

 private:
  std::mutex mutex_;
  std::vector<HostMessage> inbox_;
  std::optional<Insets> safeArea_;
};

// What the host's code (the activity's natives, the desktop's stand-ins, a script's host line)
// hands the game, and what the runtime takes at a frame's start. A component calls the host's
// methods and gets its messages as operations on its object, never through these.
class HostInbox {
 public:
  static void post(Host& host, HostMessage message) { host.post(std::move(message)); }
  static std::vector<HostMessage> takeMessages(Host& host) { return host.takeMessages(); }
  static void reportSafeArea(Host& host, Insets insets) { host.reportSafeArea(insets); }
  static std::optional<Insets> takeSafeArea(Host& host) { return host.takeSafeArea(); }
};

class RecordingHost : public Host {
 public:
  using Sink = std::function<void(const std::string&)>;
  explicit RecordingHost(Sink sink = {}) : sink_(std::move(sink)) {}

  void call(const std::string& method) override { record(method); }
  void call(const std::string& method, int argument) override {
    record(method + " " + std::to_string(argument));
  }
  // The newest calls (up to kKeptCalls), each as "METHOD" or "METHOD ARG", oldest first: a run
  // of hours keeps what a test or a bug report reads, not every call it ever made.
  static constexpr size_t kKeptCalls = 100000;
  const std::vector<std::string>& calls() const { return calls_.lines(); }
  // Stands in for a phone's activity, or the desktop's (the default).
  bool phone = false;
  bool onPhone() const override { return phone; }

 private:
  void record(const std::string& line);
  RecentLines calls_{kKeptCalls};
  Sink sink_;
};

}  // namespace eng
