/*
 * Collects named results while the benchmarks run and prints them after the last one, in the order
 * their names were first recorded. They share one list without a lock, so figure() must not be
 * called from two threads at once.
 */
#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace bench {
namespace {

struct Figure {
  std::string name;
  double value;
  std::string unit;
};

std::vector<Figure>& figures() {
  static std::vector<Figure> all;
  return all;
}

}  // namespace

void figure(const std::string& name, double value, const std::string& unit) {
  auto& all = figures();
  auto same = std::find_if(all.begin(), all.end(), [&](const Figure& f) { return f.name == name; });
  if (same != all.end()) {
    same->value = value;
    same->unit = unit;
  } else {
    all.push_back({name, value, unit});
  }
}

// Works on a copy because nth_element reorders it. For 4, 1, 3, 2 the middle element is 3 and the
// largest before it 2, giving 2.5; no samples give 0.
double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  auto middle = samples.begin() + samples.size() / 2;
  std::nth_element(samples.begin(), middle, samples.end());
  if (samples.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(samples.begin(), middle)) / 2;
}

// Reads the calling thread's own clock, so a timer must be read on the thread that made it.
double CpuTimer::now() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

int benchMain(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::ConsoleReporter table;
  table.SetOutputStream(&std::cerr);
  table.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  for (const Figure& f : figures())
    std::printf("%s %.6g %s\n", f.name.c_str(), f.value, f.unit.c_str());
  return 0;
}

}  // namespace bench
