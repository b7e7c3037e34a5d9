/*
 * Wires a pipe and a pseudo-terminal to a new program, then passes script lines in and output
 * back. Output gathers in pending_, which waitForLine consumes line by line and the destructor
 * drains. Both take a failed read as the end of output, so the descriptors closed around the spawn
 * matter.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

// The result points into the strings, which must stay alive and unchanged while it is used; the
// null ends the list as posix_spawn expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
  output_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (output_ < 0 || grantpt(output_) != 0 || unlockpt(output_) != 0)
    throw std::runtime_error("no pseudo-terminal for " + program);
  int terminal = open(ptsname(output_), O_RDWR | O_NOCTTY);
  int script[2];
  if (terminal < 0 || pipe(script) != 0) throw std::runtime_error("no pipes for " + program);
  input_ = script[1];

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, script[0], 0);
  posix_spawn_file_actions_adddup2(&files, terminal, 1);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  // A copy of the write end left in the child would keep its own input from ever reaching its end.
  posix_spawn_file_actions_addclose(&files, script[1]);
  posix_spawn_file_actions_addclose(&files, output_);

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp;
  for (char** e = environ; *e; ++e) envp.emplace_back(*e);
  envp.insert(envp.end(), environment.begin(), environment.end());
  int failed = posix_spawn(&pid_, program.c_str(), &files, nullptr, pointers(argv).data(),
                           pointers(envp).data());
  posix_spawn_file_actions_destroy(&files);
  close(script[0]);
  // With this side still open here, reads would wait instead of failing once the program has
  // exited.
  close(terminal);
  if (failed) throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess() {
  // The input closes first because the program may be waiting for more. Output is drained before
  // waitpid, since a program blocked on a full terminal would never exit.
  if (input_ >= 0) close(input_);
  while (readSome()) pending_.clear();
  close(output_);
  int status = 0;
  waitpid(pid_, &status, 0);
}

void ChildProcess::send(const std::string& scriptLines) {
  const char* at = scriptLines.data();
  size_t left = scriptLines.size();
  while (left > 0) {
    // A write may take only part of the text; the loop sends the rest.
    ssize_t n = write(input_, at, left);
    if (n <= 0) return;
    at += n;
    left -= static_cast<size_t>(n);
  }
}

bool ChildProcess::readSome() {
  char buffer[4096];
  ssize_t n = read(output_, buffer, sizeof buffer);
  if (n <= 0) return false;  // the terminal reports EIO once the program has closed its side
  pending_.append(buffer, static_cast<size_t>(n));
  return true;
}

// Matches whole lines only. The match and everything before it are dropped, and later text stays
// for the next call: with the lines a, ok 1 and b pending, waiting for "ok" leaves b.
bool ChildProcess::waitForLine(const std::string& prefix) {
  for (;;) {
    size_t start = 0;
    for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
      if (pending_.compare(start, prefix.size(), prefix) == 0) {
        pending_.erase(0, end + 1);
        return true;
      }
    }
    // Keeps the unfinished last line, so that one split between two reads is still compared whole.
    pending_.erase(0, start);
    if (!readSome()) return false;
  }
}

long ChildProcess::peakResidentKb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  long value = 0;
  // Looks at the first word of each line and skips the rest. Without a VmHWM line, or with no
  // status file to open, the result is 0.
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace bench
