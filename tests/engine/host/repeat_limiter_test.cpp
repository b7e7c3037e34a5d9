// The repeat limiter: which reports of a kind reach the log, what the summaries say, kinds
// counted apart, and counting from many threads at once.
#include "engine/host/repeat_limiter.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

namespace {

// The written lines of `reports` reports of one kind, by their number (1-based).
std::map<int, std::string> written(eng::RepeatLimiter& limiter, int reports) {
  std::map<int, std::string> out;
  for (int n = 1; n <= reports; ++n)
    if (auto line = limiter.pass("ShowBanner null", "no activity")) out[n] = *line;
  return out;
}

TEST(RepeatLimiter, WritesTheFirstFewThenOneSummaryInEveryN) {
  struct Case {
    int first, every, reports;
    std::map<int, std::string> expected;
  };
  const Case cases[] = {
      {3, 100, 2, {{1, "no activity"}, {2, "no activity"}}},
      {3,
       100,
       350,
       {{1, "no activity"},
        {2, "no activity"},
        {3, "no activity (repeats of this are logged once every 100)"},
        {103, "no activity (100 more since it was last logged, 103 in all)"},
        {203, "no activity (100 more since it was last logged, 203 in all)"},
        {303, "no activity (100 more since it was last logged, 303 in all)"}}},
      {1,
       2,
       5,
       {{1, "no activity (repeats of this are logged once every 2)"},
        {3, "no activity (2 more since it was last logged, 3 in all)"},
        {5, "no activity (2 more since it was last logged, 5 in all)"}}},
      // Out-of-range settings still write the first report and never divide by zero.
      {0,
       0,
       3,
       {{1, "no activity (repeats of this are logged once every 1)"},
        {2, "no activity (1 more since it was last logged, 2 in all)"},
        {3, "no activity (1 more since it was last logged, 3 in all)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then every " << c.every);
    eng::RepeatLimiter limiter(c.first, c.every);
    EXPECT_EQ(written(limiter, c.reports), c.expected);
  }
}

TEST(RepeatLimiter, KindsAreCountedApart) {
  eng::RepeatLimiter limiter(2, 10);
  for (int i = 0; i < 50; ++i) limiter.pass("noisy", "noisy");
  EXPECT_EQ(limiter.pass("quiet", "first"), "first");
  EXPECT_EQ(limiter.pass("quiet", "second"), "second (repeats of this are logged once every 10)");
  EXPECT_EQ(limiter.pass("quiet", "third"), std::nullopt);
  EXPECT_EQ(limiter.pass("noisy", "noisy"), std::nullopt);  // the 51st
}

TEST(RepeatLimiter, ReportsFromManyThreadsAreEachCountedOnce) {
  eng::RepeatLimiter limiter(3, 100);
  constexpr int kThreads = 8, kEach = 1000;
  std::vector<int> writtenBy(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        if (limiter.pass("kind", "line")) ++writtenBy[t];
    });
  for (std::thread& thread : threads) thread.join();
  int total = 0;
  for (int n : writtenBy) total += n;
  // 3 in full, then the 103rd, 203rd, ... 7903rd of the 8000.
  EXPECT_EQ(total, 3 + 79);
  EXPECT_EQ(limiter.pass("kind", "line"), std::nullopt);  // the 8001st
}

}  // namespace
