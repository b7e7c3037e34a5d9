// A run of the zombie program for the process benches: started with a script fed on its
// standard input and its standard output on a pseudo-terminal, so that it writes each line as
// it goes (a pipe would hold them until the program ends) and the bench sees the moment a
// script answer appears.
//
// Contracts:
// - The constructor starts the program; the destructor closes its input (which ends the
//   script), reads what is left and waits for it.
// - Everything the program prints is read as it comes, so it never stalls on a full terminal.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

class ChildProcess {
 public:
  // `environment` entries ("NAME=VALUE") are added to this process's own.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void send(const std::string& scriptLines);
  // Reads the program's output until a line starts with `prefix`; false if it ended first.
  bool waitForLine(const std::string& prefix);
  // The program's peak resident memory so far, in kB (its VmHWM).
  long peakResidentKb() const;

 private:
  bool readSome();

  pid_t pid_ = -1;
  int input_ = -1;   // the write end of its standard input
  int output_ = -1;  // the terminal's master side
  std::string pending_;
};

}  // namespace bench
