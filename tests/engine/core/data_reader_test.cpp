// The data reader: whole files, byte for byte, relative to the root; refusals that name the
// file; and where the data root is found.
#include "engine/core/data_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/platform/files/data_folder.h"
#include "tests/support/test_folder.h"
#include "tests/support/test_runtime.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed after it.
class DataFolder : public ::testing::Test {
 protected:
  void write(const std::string& relative, const std::string& bytes) {
    folder_.write(relative, bytes);
  }
  std::string root() const { return folder_.path(); }

 private:
  testing_support::TestFolder folder_{"zombie-data"};
};

// Bytes that show up a lost, repeated or shifted block. The step of 131 runs through all 256
// values, and the i / 251 term moves the sequence on by one every 251 bytes, so it does not simply
// repeat every 256. Bytes 0, 1 and 2 are 0, 131 and 6 (262 & 0xff), and byte 251 is 114.
std::string pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = char((i * 131 + i / 251) & 0xff);
  return bytes;
}

struct Contents {
  const char* what;
  const char* relative;
  std::string bytes;
};

// DataFolder already brings in ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class ReadsWholeFiles : public DataFolder, public ::testing::WithParamInterface<Contents> {};

TEST_P(ReadsWholeFiles, EveryByteComesBackUnchanged) {
  write(GetParam().relative, GetParam().bytes);
  EXPECT_EQ(testing_support::readerOf(root()).read(GetParam().relative), GetParam().bytes);
}

// The explicit length of 17 keeps the zero byte and the six characters around it; without it the
// string would end at the zero, after 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadsWholeFiles,
    ::testing::Values(Contents{"Empty", "empty.json", ""},
                      Contents{"LineEndsAndZeros", "text.json",
                               std::string("{\r\n\"a\": 1\n}\0tail\r", 17)},
                      Contents{"Large", "fonts/big.ttf", pattern((1 << 20) + 77)},
                      Contents{"DeepInFolders", "scenes/templates/deep/x.json", "{}"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DataFolder, TheGamesOwnFontReadsWhole) {
  eng::DataReader game = testing_support::readerOf(ZOMBIE_SOURCE_DIR);
  const char* font = "assets/fonts/DejaVuSans-Bold.ttf";
  EXPECT_EQ(game.read(font).size(), fs::file_size(fs::path(ZOMBIE_SOURCE_DIR) / font));
}

struct Refusal {
  const char* what;
  const char* relative;
  const char* reason;
};

class RefusesNamingTheFile : public DataFolder, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusesNamingTheFile, AndSaysWhy) {
  // This file makes scenes an existing folder, so the rows can tell a missing file inside it from
  // a missing folder, and both from a folder read as a file.
  write("scenes/here.json", "{}");
  const Refusal& r = GetParam();
  eng::DataReader data = testing_support::readerOf(root());
  try {
    data.read(r.relative);
    FAIL() << r.relative << " was read";
  } catch (const eng::DataError& e) {
    EXPECT_EQ(e.file(), root() + "/" + r.relative);
    // A find that gives 0 means the message begins with the file's name and a colon.
    EXPECT_EQ(std::string(e.what()).find(e.file() + ": "), 0u) << e.what();
    EXPECT_EQ(e.reason().find(r.reason), 0u) << e.reason();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusesNamingTheFile,
    ::testing::Values(Refusal{"Missing", "scenes/gone.json", "cannot open the file"},
                      Refusal{"InAMissingFolder", "nowhere/here.json", "cannot open the file"},
                      Refusal{"AFolderInItsPlace", "scenes",
                              "cannot read the file: it is a folder"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DataFolder, AnEmptyRootLeavesNamesRelative) {
  write("assets/input.json", "{\"buttons\": {}}");
  fs::path before = fs::current_path();
  // Relative names resolve against the working directory, which belongs to the whole process, so
  // the test moves to the folder for the read and moves back before the last check.
  fs::current_path(root());
  eng::DataReader here = testing_support::readerOf("");
  EXPECT_EQ(here.locate("assets/input.json"), "assets/input.json");
  std::string got = here.read("assets/input.json");
  fs::current_path(before);
  EXPECT_EQ(got, "{\"buttons\": {}}");
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
 public:
  // The old value is copied into a string before the variable changes, as the pointer from getenv
  // may not survive setenv or unsetenv. A null value unsets the variable. The name is kept as a
  // pointer, so its text has to outlive the object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An old_ that holds nothing means the variable was not set before, so it is unset again.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataRoot, ZombieDataWinsWhenSetAndNotEmpty) {
  ScopedEnv data("ZOMBIE_DATA", "/somewhere/else");
  EXPECT_EQ(eng::findDataFolder(), "/somewhere/else");
}

TEST(DataRoot, AProgramInItsBuildTreeFallsBackToTheSourceTree) {
  // The cast gives both items one type, without which the braced list could not be deduced. The
  // ScopedEnv inside restores the variable at the end of each turn.
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    ScopedEnv data("ZOMBIE_DATA", unset);
    EXPECT_EQ(eng::findDataFolder(), ZOMBIE_SOURCE_DIR);
  }
}

}  // namespace
