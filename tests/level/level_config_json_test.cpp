/*
 * Checks the level record's JSON in both directions: writing and parsing give back an equal
 * record, absent fields take defaults, and malformed text is refused with an error that says
 * where. Parsing is tolerant of what is missing but strict about type and range.
 */
#include "level/level_config_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/api/level_limits.h"

namespace Game::Configs {
namespace {

LevelConfig FullRecord() {
  LevelConfig level;
  level.Guid = "abc";
  level.Bottles = {LevelBottleConfig{{0.1f, 2.0f, -3.5f}, 2, 5, {1, 1, 3}}, LevelBottleConfig{{}, 0, 4, {}}};
  level.Orders.ColorOrders = {3, 1};
  level.BottlesNeedFill = {{1}};
  level.BottlesHiddenColors = {{0, 2}};
  level.BottlesAds = {{1}};
  level.BottlesFrozen = {{0, 2, 3}};
  level.BottlesPacket = {{1, 4}};
  return level;
}

// Both layouts must parse back to the same record; passing false gives the single-line form
// checked below.
TEST(LevelConfigJson, RoundTripKeepsEveryField) {
  const LevelConfig level = FullRecord();
  EXPECT_EQ(ParseLevelConfig(WriteLevelConfig(level)), level);
  EXPECT_EQ(ParseLevelConfig(WriteLevelConfig(level, false)), level);
}

// The float 0.1f must come out as 0.1 and not as its widened double value, 0.10000000149011612,
// while zeros keep their ".0".
TEST(LevelConfigJson, WritesPascalCaseInDeclarationOrder) {
  LevelConfig level;
  level.Bottles = {LevelBottleConfig{{0.1f, 0, 0}, 1, 4, {2}}};
  EXPECT_EQ(WriteLevelConfig(level, false),
            R"({"Guid":"","Bottles":[{"Position":{"x":0.1,"y":0.0,"z":0.0},"ViewId":1,"Capacity":4,)"
            R"("StartColorsId":[2]}],"Orders":{"ColorOrders":[]},"BottlesNeedFill":[],"BottlesHiddenColors":[],)"
            R"("BottlesAds":[],"BottlesFrozen":[],"BottlesPacket":[]})");
}

// A null Orders counts as absent. The empty bottle object gets capacity 4 and the colour list {0},
// not an empty list.
TEST(LevelConfigJson, AbsentFieldsTakeRecordDefaults) {
  const LevelConfig level =
      ParseLevelConfig(R"({"Bottles":[{}],"BottlesHiddenColors":[{"EntityIndex":0}],"Orders":null})");
  ASSERT_EQ(level.Bottles.size(), 1u);
  EXPECT_EQ(level.Bottles[0], LevelBottleConfig{});
  EXPECT_EQ(level.Bottles[0].Capacity, 4);
  EXPECT_EQ(level.Bottles[0].StartColorsId, std::vector<std::int32_t>{0});
  ASSERT_EQ(level.BottlesHiddenColors.size(), 1u);
  EXPECT_EQ(level.BottlesHiddenColors[0].Amount, 1);
  EXPECT_TRUE(level.Orders.ColorOrders.empty());
  EXPECT_TRUE(level.BottlesNeedFill.empty());
  EXPECT_TRUE(level.Guid.empty());
}

struct BadText {
  std::string text;
  std::string fragment;
};

// Some cases sit right at an edge. 4294967300 is 2^32 + 4 and would wrap to a plausible capacity
// of 4, and -2147483649 is one below the smallest 32-bit integer. The long Guid passes the size
// limit by the 11 bytes of JSON around it, and the bracket case probes nesting depth.
TEST(LevelConfigJson, MalformedTextsAreRefusedNamingTheField) {
  const std::vector<BadText> cases{
      {"{", "not valid JSON"},
      {"[]", "LevelConfig"},
      {R"({"Guid":3})", "Guid"},
      {R"({"Bottles":{}})", "Bottles"},
      {R"({"Bottles":[3]})", "Bottles"},
      {R"({"Bottles":[{"Capacity":"4"}]})", "Capacity"},
      {R"({"Bottles":[{"Capacity":1.5}]})", "Capacity"},
      {R"({"Bottles":[{"Capacity":4294967300}]})", "Capacity"},
      {R"({"Bottles":[{"Position":{"x":"a"}}]})", "x"},
      {R"({"Bottles":[{"StartColorsId":[1,"2"]}]})", "StartColorsId"},
      {R"({"Orders":{"ColorOrders":[-2147483649]}})", "ColorOrders"},
      {R"({"BottlesFrozen":[{"ColorId":true}]})", "ColorId"},
      {R"({"Guid":")" + std::string(kMaxLevelTextBytes, 'a') + R"("})", "bytes, more than"},
      {R"({"Bottles":[{"Position":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}", "nested too deep"},
  };
  for (const auto& c : cases) {
    try {
      ParseLevelConfig(c.text);
      // Records the failure without leaving the loop, so the remaining cases still run. An
      // exception of another type is not caught below and fails the test.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LevelConfigFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << c.text << " -> " << error.what();
    }
  }
}

}  // namespace
}  // namespace Game::Configs
