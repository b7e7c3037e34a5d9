// Running checks in a forked child, and the limits such a child may lower: file handles, or
// the size a file may grow to (a disk that is full).
//
//   runInChild        a body in a child; its wait status
//   failureInChild    checks in a child; what they reported ("" when every check held)
//   lowerLimit        one limit of this process lowered, with the undoing
//   fillTheDisk       every write that grows a file fails from now on, with the undoing
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testing_support {

// The child leaves through _exit, so no destructor, flush or gtest teardown of ours runs there.
inline int runInChild(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// The checks may change the child's limits and identity; the parent keeps its own.
inline std::string failureInChild(const std::function<std::string()>& checks) {
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    const std::string failure = checks();
    const bool sent =
        write(report[1], failure.data(), failure.size()) == static_cast<ssize_t>(failure.size());
    _exit(sent ? 0 : 1);
  }
  close(report[1]);
  std::string failure;
  char buffer[256];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, n);
  close(report[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    failure += " (the child ended with status " + std::to_string(status) + ")";
  }
  return failure;
}

inline std::function<void()> lowerLimit(int resource, rlim_t value) {
  rlimit normal{};
  getrlimit(resource, &normal);
  rlimit lowered = normal;
  lowered.rlim_cur = value;
  setrlimit(resource, &lowered);
  return [resource, normal] { setrlimit(resource, &normal); };
}

// As on a full disk, though the system names it "File too large": the file may not grow past
// `room` bytes.
inline std::function<void()> fillTheDisk(rlim_t room = 0) {
  signal(SIGXFSZ, SIG_IGN);
  return lowerLimit(RLIMIT_FSIZE, room);
}

}  // namespace testing_support
