/*
 * Turns the input, host messages, app events and frames of a played session into script lines.
 * Frames are only counted, and the count goes out as one run line when another line follows or the
 * recorder is destroyed, so an event keeps its place between the frames around it. Axis and gyro
 * values that repeat the last one are skipped.
 */
#include "session/session_recorder.h"

#include <cstdio>
#include <stdexcept>

#include "session/options.h"

namespace {

// Nine significant digits give back the same float.
std::string exact(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

const char* phaseName(eng::TouchPhase phase) {
  switch (phase) {
    case eng::TouchPhase::Began:
      return "began";
    case eng::TouchPhase::Moved:
      return "moved";
    case eng::TouchPhase::Stationary:
      return "stationary";
    case eng::TouchPhase::Ended:
      return "ended";
    case eng::TouchPhase::Canceled:
      break;
  }
  return "canceled";
}

}  // namespace

SessionRecorder::SessionRecorder(const std::string& file, uint64_t seed, eng::Vec2 screen,
                                 int firstScene)
    : out_(file) {
  if (!out_) throw std::runtime_error("cannot write the recording " + file);
  out_ << "# A recorded session. Replay it from a fresh store with\n"
       << "#   zombie --headless --seed " << seed << " --screen " << int(screen.x) << "x"
       << int(screen.y) << " --scene " << firstScene << " --store FRESH --script " << file << "\n";
}

SessionRecorder::~SessionRecorder() {
  flushFrames();
}

void SessionRecorder::key(const std::string& name, bool down) {
  write("key " + name + (down ? " down" : " up"));
}

void SessionRecorder::button(const std::string& name, bool down) {
  write("button " + name + (down ? " down" : " up"));
}

void SessionRecorder::axis(const std::string& name, float value) {
  // A first value is remembered even when it is 0 and not written: 0, 0.5, 0.5, 0 gives two lines,
  // one for 0.5 and one for the return to 0.
  auto [it, first] = axes_.try_emplace(name, value);
  if (!first && it->second == value) return;
  it->second = value;
  if (first && value == 0) return;  // every axis starts at 0
  write("axis " + name + " " + exact(value));
}

void SessionRecorder::touch(int fingerId, eng::TouchPhase phase, eng::Vec2 position) {
  write("touch " + std::to_string(fingerId) + " " + phaseName(phase) + " " + exact(position.x) +
        " " + exact(position.y));
}

void SessionRecorder::gyro(eng::Vec3 r, eng::DeviceHold hold) {
  std::string line = "sensor gyro " + exact(r.x) + " " + exact(r.y) + " " + exact(r.z) + " " +
                     eng::deviceHoldName(hold);
  // The whole line is compared, so a changed hold is written even at the same rate.
  if (line != gyro_) write(gyro_ = line);
}

void SessionRecorder::passHostMessages(eng::Host& host) {
  for (eng::HostMessage& m : eng::HostInbox::takeMessages(host)) {
    // Written before the post, because the move below gives the message's strings away.
    write("host " + m.object + " " + m.operation + " \"" + m.argument + "\"");
    eng::HostInbox::post(host, std::move(m));
  }
}

void SessionRecorder::passAppEvents(const eng::AppLifecycle& lifecycle) {
  for (eng::AppEvent event : lifecycle.pending())
    write(std::string("app ") + eng::appEventName(event));
}

float SessionRecorder::frame(float dt) {
  dt = replayableFrame(dt);
  // The frames counted so far ran at the old time, so their run line has to precede the new dt
  // line: 0.5, 0.5, 0.25 out of replayableFrame give dt 0.5, run 2, dt 0.25.
  if (dt != dt_) {
    flushFrames();
    write("dt " + exact(dt));
    dt_ = dt;
  }
  ++pendingFrames_;
  return dt;
}

void SessionRecorder::write(const std::string& line) {
  flushFrames();
  out_ << line << "\n";
}

void SessionRecorder::flushFrames() {
  if (pendingFrames_ == 0) return;
  out_ << "run " << pendingFrames_ << "\n";
  pendingFrames_ = 0;
  out_.flush();
}
