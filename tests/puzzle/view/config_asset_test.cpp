/*
 * Checks the reading of the puzzle views' JSON settings at three levels. CheckConfigRanges is
 * called directly with small objects, the built-in texts are compared with the files under
 * Resources, and ReadConfigAsset is run against a test assets folder that holds a good file, a
 * broken one or none. For a broken file the result must equal the built-in text read by the same
 * reader function, with a single error naming the file's path. The range check ties the three
 * together, since built-in texts must pass it and a file that fails it counts as broken.
 */
#include "puzzle/view/config_asset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/assets_test_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "puzzle/view/built_in_configs.h"
#include "puzzle/view/config_json.h"

namespace puzzle {
namespace {

using Json = nlohmann::ordered_json;

struct RangeCase {
  const char* json;
  const char* badMember;  // null when every value is in range
};

class ConfigRanges : public testing::TestWithParam<RangeCase> {};

// A refusal has to be a std::out_of_range; another exception type is not caught here and fails the
// test as an unexpected throw. The ADD_FAILURE line is reached when nothing was thrown.
TEST_P(ConfigRanges, RefusesTheMemberOutOfRange) {
  const Json json = Json::parse(GetParam().json);
  if (GetParam().badMember == nullptr) {
    EXPECT_NO_THROW(CheckConfigRanges(json));
    return;
  }
  try {
    CheckConfigRanges(json);
    ADD_FAILURE() << "accepted " << GetParam().json;
  } catch (const std::out_of_range& error) {
    // The quotes are part of the search, so the message must give the whole path. Naming plain
    // "SfxDelay" would not match "Data.SfxDelay".
    EXPECT_NE(std::string(error.what()).find(std::string("\"") + GetParam().badMember + "\""), std::string::npos)
        << error.what();
  }
}

// Paths join object members with dots and give array positions in brackets from zero: in [[1, 0],
// [4, 90]] the refused 90 is the second number of the second pair, hence [1][1]. The accepted
// cases fix some edges too: a Duration of 60 passes while a length of 61 does not, and a delay of
// 0 passes while -0.5 does not.
INSTANTIATE_TEST_SUITE_P(
    Members, ConfigRanges,
    testing::Values(RangeCase{R"({"Select": {"moveDuration": 1e30}})", "Select.moveDuration"},
                    RangeCase{R"({"Data": {"SfxDelay": -0.5}})", "Data.SfxDelay"},
                    RangeCase{R"({"DoneTimeline": {"length": 61}})", "DoneTimeline.length"},
                    RangeCase{R"({"plateSize": [1.5, 1e9]})", "plateSize[1]"},
                    RangeCase{R"({"Views": [{"bodyWidth": -1}]})", "Views[0].bodyWidth"},
                    RangeCase{R"({"FillDurationDependsCount": [[1, 0], [4, 90]]})", "FillDurationDependsCount[1][1]"},
                    RangeCase{R"({"spinDegrees": 1e300})", "spinDegrees"},
                    // Offsets and curvatures may be negative; colours and names are not numbers.
                    RangeCase{R"({"PourEndTimeOffset": -0.5, "HeightPositionCurvature": -1, "name": "x"})", nullptr},
                    RangeCase{R"({"FlyToOrderSpeed": 100, "fontSize": 40, "Duration": 60, "fadeDelay": 0})", nullptr}));

// The built-in copies are the shipped files and hold to the same ranges.
class BuiltInConfig : public testing::TestWithParam<const char*> {};

// Both texts are parsed before they are compared, so spacing and line breaks may differ. The order
// of members may not, because ordered_json keeps it and compares it. Changing a shipped file
// therefore means changing its built-in text as well.
TEST_P(BuiltInConfig, IsTheShippedFileAndInRange) {
  const auto text = BuiltInConfigText(GetParam());
  // Stops the test here, since the optional is dereferenced below.
  ASSERT_TRUE(text.has_value());
  std::ifstream file(engine::Application::AssetsPath() / "Resources" / (std::string(GetParam()) + ".json"));
  ASSERT_TRUE(file.good());
  std::stringstream shipped;
  shipped << file.rdbuf();
  EXPECT_EQ(Json::parse(*text), Json::parse(shipped.str()));
  EXPECT_NO_THROW(CheckConfigRanges(Json::parse(*text)));
}

// One name serves both sides: it is the key for BuiltInConfigText and, with ".json" added, the
// path below Resources.
INSTANTIATE_TEST_SUITE_P(Shipped, BuiltInConfig,
                         testing::Values("Puzzle/BottleViews", "Puzzle/BottleWaterPourAnimationConfig",
                                         "Puzzle/BottleDoneAnimationConfig", "Puzzle/BottleWaterShakeAnimationConfig",
                                         "Puzzle/PourLineViewConfig", "Puzzle/BottleFlyToOrderAnimationConfig",
                                         "Puzzle/MechanicCoverViews", "Puzzle/OrderViews", "Puzzle/ColorsPlateConfig"));

TEST(BuiltInConfig, UnknownNamesHaveNone) { EXPECT_FALSE(BuiltInConfigText("Puzzle/NoSuchConfig").has_value()); }

// Reads "placeDuration" the way the order views do.
float ReadPlaceDuration(const Json& json) { return config_json::Required<float>(json, "placeDuration"); }

struct BrokenCase {
  // Also becomes the last part of the test's name, so it must be unique in the list and made of
  // letters, digits or underscores.
  const char* label;
  std::optional<std::string> contents;  // nullopt: no file at all
};
// googletest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// It prints the label instead of the contents.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.label; }

class BrokenConfigAsset : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenConfigAsset, OneErrorNamingTheFileAndTheBuiltInValues) {
  // Has to outlive the read below, which looks for the file in this folder. With no contents
  // nothing is written, and the read meets a missing file.
  const engine::AssetsTestFolder folder;
  if (GetParam().contents) folder.Write("Resources/Puzzle/OrderViews.json", *GetParam().contents);
  std::vector<std::string> errors;
  // The sink writes to the local vector by reference, so it must be removed before the test
  // returns. Errors that do not mention OrderViews are left out of the count.
  const auto sink = engine::Log::AddSink([&errors](engine::LogType type, std::string_view message) {
    if (type == engine::LogType::Error && message.find("OrderViews") != std::string_view::npos)
      errors.emplace_back(message);
  });
  // Keeps the expected error out of the test output; the sink still receives it. Switched back on
  // right after the read.
  engine::Log::SetStderrEnabled(false);
  const float read = ReadConfigAsset("Puzzle/OrderViews", ReadPlaceDuration);
  engine::Log::SetStderrEnabled(true);
  engine::Log::RemoveSink(sink);

  // The expected value comes from the built-in text through the same reader, so retuning
  // placeDuration needs no change here.
  EXPECT_EQ(read, ReadPlaceDuration(Json::parse(*BuiltInConfigText("Puzzle/OrderViews"))));
  const std::string file = (folder.root() / "Resources/Puzzle/OrderViews.json").string();
  int naming = 0;
  // Counts messages that hold the full path. Two such errors for one broken file fail the test
  // just as none does.
  for (const auto& error : errors) naming += error.find(file) != std::string::npos ? 1 : 0;
  EXPECT_EQ(naming, 1) << "errors: " << testing::PrintToString(errors);
}

// Each entry breaks at a different step: opening, parsing, finding the member, converting it,
// checking its range. In TooDeep placeDuration itself is fine, and the 300 nested arrays in
// another member are what spoils the file.
INSTANTIATE_TEST_SUITE_P(Files, BrokenConfigAsset,
                         testing::Values(BrokenCase{"Missing", std::nullopt},
                                         BrokenCase{"NotJson", "{\"placeDuration\": 0.4,"},
                                         BrokenCase{"MemberMissing", R"({"doneDuration": 0.5})"},
                                         BrokenCase{"WrongType", R"({"placeDuration": "slow"})"},
                                         BrokenCase{"OutOfRange", R"({"placeDuration": 1e30})"},
                                         BrokenCase{"TooDeep", R"({"placeDuration": 0.4, "x": )" +
                                                                   std::string(300, '[') + std::string(300, ']') +
                                                                   "}"}),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.label); });

// A file with just this one member is enough, because the reader asks for no other. 0.75 has an
// exact float form, so plain equality holds.
TEST(ConfigAsset, AGoodShippedFileIsUsed) {
  const engine::AssetsTestFolder folder;
  folder.Write("Resources/Puzzle/OrderViews.json", R"({"placeDuration": 0.75})");
  EXPECT_EQ(ReadConfigAsset("Puzzle/OrderViews", ReadPlaceDuration), 0.75f);
}

}  // namespace
}  // namespace puzzle
