/*
 * Pins the exact text a level record is reduced to and the digest made from that text. The text
 * begins with a version header, followed by a counted section for each filled list that takes
 * part, so a change in number format, order or punctuation changes the ids. GenerateGuid hashes
 * this text, logs it and stores the result in the record.
 */
#include "level/level_config_guid.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"

namespace Game::Configs {
namespace {

// The second bottle's empty colour list is written out because a default bottle carries the list
// {0}.
LevelConfig TwoBottles() {
  LevelConfig level;
  level.Bottles.push_back(LevelBottleConfig{{0.5f, -1.0f, 0.0f}, 1, 4, {1, 2}});
  level.Bottles.push_back(LevelBottleConfig{{}, 0, 3, {}});
  return level;
}

constexpr const char* kTwoBottlesText =
    "Level_v1|Bottles:2|"
    R"({"Position":{"x":0.5,"y":-1.0,"z":0.0},"ViewId":1,"Capacity":4,"StartColorsId":[1,2]}|)"
    R"({"Position":{"x":0.0,"y":0.0,"z":0.0},"ViewId":0,"Capacity":3,"StartColorsId":[]}|)";

TEST(CanonicalText, EmptyRecordIsHeaderAlone) { EXPECT_EQ(CanonicalText(LevelConfig{}), "Level_v1|"); }

TEST(CanonicalText, TwoBottles) { EXPECT_EQ(CanonicalText(TwoBottles()), kTwoBottlesText); }

// {5, 0, 9} and {1, 1, 1} give the same text, so two levels that differ only in their order
// colours also share an id.
TEST(CanonicalText, OrdersContributeOnlyTheirCount) {
  LevelConfig level;
  level.Orders.ColorOrders = {5, 0, 9};
  EXPECT_EQ(CanonicalText(level), "Level_v1|Orders:3|{}|{}|{}|");
  level.Orders.ColorOrders = {1, 1, 1};
  EXPECT_EQ(CanonicalText(level), "Level_v1|Orders:3|{}|{}|{}|");
}

// The lists are filled in a different order from the one expected, and the ads entry is left out
// of the text.
TEST(CanonicalText, SectionsInFixedOrderWithEntryFields) {
  LevelConfig level;
  level.BottlesPacket = {{2, 3}};
  level.BottlesFrozen = {{1, 2, 7}};
  level.BottlesHiddenColors = {{0, 2}};
  level.BottlesNeedFill = {{3}};
  level.BottlesAds = {{4}};
  EXPECT_EQ(CanonicalText(level),
            "Level_v1|"
            R"(BottlesNeedFill:1|{"EntityIndex":3}|)"
            R"(BottlesHiddenColors:1|{"EntityIndex":0,"Amount":2}|)"
            R"(BottlesFrozen:1|{"EntityIndex":1,"AmountToUnlock":2,"ColorId":7}|)"
            R"(BottlesPacket:1|{"EntityIndex":2,"AmountToUnlock":3}|)");
}

TEST(GenerateGuid, HashesCanonicalTextAndLogsIt) {
  engine::LogCapture log;
  LevelConfig empty;
  GenerateGuid(empty);
  // Reference digests of the canonical texts, computed independently.
  EXPECT_EQ(empty.Guid, "b8d80019a2f916a8e1f291f662a05e28f430f20de886cb35063624b08e4b890b");
  LevelConfig two = TwoBottles();
  GenerateGuid(two);
  EXPECT_EQ(two.Guid, "56c673a1872a2b8e37ef319b24b2f95e208aa127f86df36d74fe687104264120");
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Level_v1|", kTwoBottlesText}));
}

// Ads and the old id change together and the id stays; raising the second bottle's capacity from 3
// to 4 then alters it.
TEST(GenerateGuid, IgnoresAdsAndOldIdButNotOtherContent) {
  engine::LogCapture log;
  LevelConfig level = TwoBottles();
  GenerateGuid(level);
  const std::string id = level.Guid;
  level.BottlesAds = {{0}, {1}};
  level.Guid = "stale";
  GenerateGuid(level);
  EXPECT_EQ(level.Guid, id);
  level.Bottles[1].Capacity = 4;
  GenerateGuid(level);
  EXPECT_NE(level.Guid, id);
  EXPECT_EQ(level.Guid.size(), 64u);
  EXPECT_EQ(level.Guid.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
}  // namespace Game::Configs
