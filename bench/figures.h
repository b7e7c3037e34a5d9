// The figures a bench program reports, one line each on standard output as `NAME VALUE UNIT`,
// after Google Benchmark's own table (which goes to standard error).
//
//   figure()     records one figure; a name recorded again replaces the earlier value
//   median()     of a set of samples
//   CpuTimer     seconds of this thread's own work, which on a shared machine leaves out the
//                time other programs held the core (wall time counts it)
//   benchMain()  the programs' main: runs the registered benchmarks, then prints the figures
#pragma once

#include <string>
#include <vector>

namespace bench {

void figure(const std::string& name, double value, const std::string& unit);
double median(std::vector<double> samples);

class CpuTimer {
 public:
  CpuTimer() : start_(now()) {}
  double seconds() const { return now() - start_; }

 private:
  static double now();
  double start_;
};
int benchMain(int argc, char** argv);

}  // namespace bench
