// The runner refuses a line it cannot carry out as it was meant, naming the line: numbers out
// of range or not numbers at all, and input names the game has no binding for.
#include "session/script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Both tables in this file use this row, but `refusal` is compared differently: the first test
// puts the script line number in front of it, while the usage test expects it word for word.
struct Line {
  const char* text;
  const char* refusal;  // "" when the line is taken
};

// Each row runs as a small script through `run()`, so the test covers both the message and the
// line number put before it. Rows with an empty refusal sit at the edges of the ranges, such as
// `dt 0.0001` and `dt 1`, and must pass without a ScriptError.
TEST(ScriptRunner, RefusesABadNumberOrInputNameNamingTheLine) {
  const Line lines[] = {
      {"run 0", ""},
      {"run -5", "run wants a whole number from 0 to 2147483647, not '-5'"},
      {"run 1.5", "run wants a whole number, not '1.5'"},
      {"wait 0", ""},
      {"wait -1", "wait wants a number from 0 to 86400, not '-1'"},
      {"wait 1e30", "wait wants a number from 0 to 86400, not '1e30'"},
      {"wait nan", "wait wants a number, not 'nan'"},
      {"dt 0", ""},
      {"dt 0.0001", ""},
      {"dt 1", ""},
      {"dt 1e-30", "dt wants 0 or a number from 0.0001 to 1, not '1e-30'"},
      {"dt 1.5", "dt wants 0 or a number from 0.0001 to 1, not '1.5'"},
      {"dt -0.1", "dt wants 0 or a number from 0.0001 to 1, not '-0.1'"},
      {"button Jump down", ""},
      {"button Bogus down", "no button 'Bogus' in the input map"},
      {"axis \"Joystick Move X\" -1", ""},
      {"axis Bogus 1", "no axis 'Bogus' in the input map"},
      {"axis Mouse X inf", "axis wants a number, not 'inf'"},
      {"axis \"Joystick Move Y\" 1e30", "axis wants a number from -1 to 1, not '1e30'"},
      {"axis \"Joystick Look X\" -1.5", "axis wants a number from -1 to 1, not '-1.5'"},
      {"touch 1 began nan 10", "touch X wants a number, not 'nan'"},
      {"sensor gyro 0.5 -1 40", ""},
      {"sensor gyro 0 0 0 flipped", ""},
      {"sensor gyro 41 0 0", "sensor gyro wants a number from -40 to 40, not '41'"},
      {"sensor gyro 0 nan 0", "sensor gyro wants a number, not 'nan'"},
      {"sensor gyro 0 0 0 sideways", "unknown way to hold the device 'sideways'"},
      {"sensor light 0 0 0", "unknown sensor 'light'"},
      {"sensor gyro 1 2", "usage: sensor gyro X Y Z [upright|landscape|flipped]"},
      {"store set points 1e3", "store set wants a whole number, not '1e3'"},
      {"call Selection levelpannel 2.5", ""},
      {"call Selection levelpannel 1e30",
       "the argument wants a number from -2147483648 to 2147483647, not '1e30'"},
      {"call Selection levelpannel -3e9",
       "the argument wants a number from -2147483648 to 2147483647, not '-3e9'"},
      {"call Selection levelpannel 99999999999",
       "the argument wants a whole number from -2147483648 to 2147483647, not '99999999999'"},
  };
  // One runtime serves all the rows, so each script loads the menu again before its own line,
  // while the runner is new for each row.
  TestRuntime t;
  for (const Line& line : lines) {
    std::ostringstream out;
    ScriptRunner runner(t.rt(), out, 1.0f / 60);
    std::istringstream script("load mymainmenu\n" + std::string(line.text) + "\n");
    std::string refusal;
    try {
      runner.run(script);
    } catch (const ScriptError& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, *line.refusal ? "script line 2: " + std::string(line.refusal) : "")
        << line.text;
  }
}

TEST(ScriptRunner, AKeyThePlatformDoesNotHaveIsRefused) {
  TestRuntime t;
  std::ostringstream out;
  ScriptRunner runner(t.rt(), out, 1.0f / 60);
  // The runner asks this hook about key names. The comparison is exact, so "Escape" passes and
  // "escape" does not.
  runner.isKeyName = [](const std::string& name) { return name == "Escape"; };
  EXPECT_NO_THROW(runner.execute("key Escape down"));
  try {
    runner.execute("key escape down");
    ADD_FAILURE() << "a key the platform does not name was taken";
  } catch (const ScriptError& e) {
    // There is no "script line" prefix here, because `execute()` is called directly and not
    // through `run()`.
    EXPECT_STREQ(e.what(), "unknown key 'escape'");
  }
}

// The message a line gets from a fresh runner on the main menu; "" when it is taken.
std::string refusalOf(TestRuntime& t, const std::string& line) {
  std::ostringstream out;
  ScriptRunner runner(t.rt(), out, 1.0f / 60);
  // The load stays outside the try, so its failure escapes to the test and cannot pass for the
  // refusal of `line`.
  runner.execute("load mymainmenu");
  try {
    runner.execute(line);
  } catch (const ScriptError& e) {
    return e.what();
  }
  return "";
}

TEST(ScriptRunner, ALineOfTheWrongLengthGetsItsCommandsUsage) {
  const Line lines[] = {
      {"run", "usage: run N"},
      {"wait 1 2", "usage: wait SECONDS"},
      {"key Escape", "usage: key NAME down|up"},
      {"touch 1 began 0", "usage: touch ID PHASE X Y"},
      {"call Selection", "usage: call PATH OPERATION [ARG]"},
      {"store", "usage: store set KEY VALUE | store get KEY"},
      {"store get", "usage: store set KEY VALUE | store get KEY"},
      {"store get points 1", "usage: store set KEY VALUE | store get KEY"},
      {"store put points 1", "usage: store set KEY VALUE | store get KEY"},
      {"scene now", "usage: scene"},
      {"draw a b", "usage: draw [TEXT]"},
      {"app", "usage: app background|foreground|lowmemory|terminating|contextlost"},
      {"quit now", ""},
      {"frobnicate 1", "unknown command 'frobnicate'"},
  };
  TestRuntime t;
  for (const Line& line : lines) EXPECT_EQ(refusalOf(t, line.text), line.refusal) << line.text;

  // Walking the runner's own table checks the argument counts of a newly added command without a
  // new row above.
  for (const ScriptRunner::Command& command : ScriptRunner::kCommands) {
    std::string usage = std::string("usage: ") + command.usage;
    // Builds the command followed by `count` ones: `wait` with 2 gives "wait 1 1". The ones need
    // not suit the command, since the usage message is expected before any complaint about a
    // value.
    auto withArgs = [&](size_t count) {
      std::string line = command.name;
      for (size_t i = 0; i < count; ++i) line += " 1";
      return line;
    };
    // A command that needs no arguments has no shorter line to try, and 0 - 1 would turn into a
    // huge `size_t` count.
    if (command.leastArgs > 0) {
      EXPECT_EQ(refusalOf(t, withArgs(command.leastArgs - 1)), usage) << command.name;
    }
    // `kAnyArgs` marks a command without an upper limit, so no line is too long for it.
    if (command.mostArgs != ScriptRunner::kAnyArgs) {
      EXPECT_EQ(refusalOf(t, withArgs(command.mostArgs + 1)), usage) << command.name;
    }
  }
}

}  // namespace
