// The figure's clips as keyframes: how keys are reached, looping and holding, and the messages
// for a clip file that is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/figure_clips.h"
#include "tests/support/case_name.h"

namespace {

using eng::FigureClips;

// The curve named in a key shapes the way to that key from the one before it. `kneeL` is left out
// of "swing" on purpose, for the check of a joint without keys.
const char* kClips = R"({
  "swing": {"loop": true, "joints": {
    "hipL": [[0, 0], [1, 30, "sine-out"], [2, 0, "sine-in"], [3, -30, "sine-out"], [4, 0, "sine-in"]],
    "elbowR": [[0, 12]]}},
  "topple": {"loop": false, "joints": {
    "fall": [[0, 0], [2, 90, "quad-in"]],
    "lean": [[0, 10], [1, 20], [2, 10, "linear"]]}}
})";

TEST(FigureClips, KeysAreReachedAlongTheirCurvesSoASwingIsAWave) {
  FigureClips clips = FigureClips::parse(kClips, "clips.json");
  // The four stretches of "swing" are quarter waves, which join into 30 * sin(pi * t / 2) with a
  // period of 4; at 0.5 that is about 21.2 degrees. Steps of 0.125 are exact in a float, so the
  // loop also lands on the keys themselves.
  for (float t = 0; t < 4; t += 0.125f)
    EXPECT_NEAR(clips.pose("swing", t).hipL, 30 * std::sin(std::numbers::pi_v<float> * t / 2), 1e-3)
        << t;
  // Half way to the key at 2, the squared curve gives 90 * 0.5 * 0.5 = 22.5.
  EXPECT_FLOAT_EQ(clips.pose("topple", 1).fall, 22.5f) << "quad-in: a quarter at half time";
  EXPECT_FLOAT_EQ(clips.pose("topple", 0.5f).lean, 15) << "linear by default";
  // On the way back from 20 to 10 the curve is named "linear", and must give the same midpoint as
  // the unnamed one above.
  EXPECT_FLOAT_EQ(clips.pose("topple", 1.5f).lean, 15);
  EXPECT_EQ(clips.pose("swing", 3).elbowR, 12) << "one key holds";
  EXPECT_EQ(clips.pose("swing", 3).kneeL, 0) << "a joint without keys stays straight";
}

TEST(FigureClips, ALoopStartsAgainAndAClipThatEndsHoldsItsLastKeys) {
  FigureClips clips = FigureClips::parse(kClips, "clips.json");
  // 9.3 is two whole periods of 4 past 1.3. The comparison allows a small error because the two
  // times round differently as floats.
  EXPECT_NEAR(clips.pose("swing", 1.3f).hipL, clips.pose("swing", 9.3f).hipL, 1e-3);
  EXPECT_EQ(clips.pose("topple", 2).fall, 90);
  EXPECT_EQ(clips.pose("topple", 50).fall, 90);
  EXPECT_EQ(clips.pose("topple", 50).lean, 10);
}

TEST(FigureClips, AClipOfNoKnownNameIsTheRestPose) {
  FigureClips clips = FigureClips::parse(kClips, "clips.json");
  EXPECT_TRUE(clips.has("swing"));
  EXPECT_FALSE(clips.has("dance"));
  // Asking for a clip that does not exist is no error: the caller gets a default pose and need not
  // call `has` first.
  EXPECT_EQ(clips.pose("dance", 1.2f), eng::FigurePose{});
  EXPECT_EQ(clips.pose("", 0), eng::FigurePose{});
}

// A clip file with a single fault, and the exact reason expected for it. The file name is checked
// apart from the reason.
struct BadFile {
  const char* text;
  const char* message;
};

class BadClipFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadClipFiles, AreRefusedNamingTheFileAndThePlace) {
  // Caught by hand rather than with EXPECT_THROW, because the test looks inside the exception.
  try {
    FigureClips::parse(GetParam().text, "assets/clips.json");
    FAIL() << "accepted";
  } catch (const eng::DataError& e) {
    EXPECT_EQ(e.file(), "assets/clips.json");
    EXPECT_EQ(e.reason(), GetParam().message);
  }
}

// Keys are counted from 1 in the messages, so the lone [1] in second place is "key 2". Two keys at
// the same time are refused as well as falling ones. Case names are made from the messages, so
// each row needs a message that gives a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadClipFiles,
    ::testing::Values(
        BadFile{"[1, 2]", "the file must be an object of clips by name"},
        BadFile{R"({"walk": 3})", "clip 'walk' must be an object"},
        BadFile{R"({"walk": {"loop": "yes"}})", "clip 'walk': \"loop\" must be true or false"},
        BadFile{R"({"walk": {"speed": 2}})",
                "clip 'walk': no field \"speed\" (a clip has \"loop\" and \"joints\")"},
        BadFile{R"({"walk": {"joints": {"tail": [[0, 1]]}}})",
                "clip 'walk', joint 'tail': no such joint"},
        BadFile{R"({"walk": {"joints": {"hipL": []}}})",
                "clip 'walk', joint 'hipL': keys must be a non-empty list"},
        BadFile{R"({"walk": {"joints": {"hipL": [[0, 1], [1]]}}})",
                "clip 'walk', joint 'hipL', key 2: must be [time, degrees] or [time, degrees, "
                "curve]"},
        BadFile{R"({"walk": {"joints": {"hipL": [[0.5, 1]]}}})",
                "clip 'walk', joint 'hipL', key 1: the first key's time must be 0"},
        BadFile{R"({"walk": {"joints": {"hipL": [[0, 1], [1, 2], [1, 3]]}}})",
                "clip 'walk', joint 'hipL', key 3: times must rise"},
        BadFile{R"({"walk": {"joints": {"hipL": [[0, 1], [1, 2, "bounce"]]}}})",
                "clip 'walk', joint 'hipL', key 2: no curve \"bounce\" (linear, sine-in, "
                "sine-out, quad-in)"}),
    [](const auto& info) { return testing_support::caseName(info.param.message); });

// The text breaks off after the colon. The failure must surface as the same exception type as a
// fault in the clips, so a caller needs only one handler for both.
TEST(FigureClips, TextThatIsNotJsonIsRefusedNamingTheFile) {
  EXPECT_THROW(FigureClips::parse("{\"walk\": ", "assets/clips.json"), eng::DataError);
}

}  // namespace
