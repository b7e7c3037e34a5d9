// damagedFileName tests: the timestamp layout and the counter that keeps earlier files safe.
#include "engine/store/damaged_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace eng {
namespace {

TEST(DamagedFileName, StampsTheTimeAndCountsPastNamesAlreadyTaken) {
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;  // March
  when.tm_mday = 5;
  when.tm_hour = 7;
  when.tm_min = 8;
  when.tm_sec = 9;
  const std::string base = "/saves/progress.db.damaged-20240305-070809";
  struct Case {
    std::set<std::string> taken;
    std::string expected;
  };
  const Case cases[] = {
      {{}, base},
      {{"/saves/progress.db.damaged-20240305-070808"}, base},  // a different second is no clash
      {{base}, base + "-2"},
      {{base, base + "-2", base + "-3"}, base + "-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(damagedFileName("/saves/progress.db", when,
                              [&](const std::string& name) { return c.taken.contains(name); }),
              c.expected);
  }
}

}  // namespace
}  // namespace eng
