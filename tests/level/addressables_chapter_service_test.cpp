/*
 * Checks how the chapter service finds level assets by the text of their keys, counts them, and
 * loads and validates their configs. The fixture takes the addressables from its own player loop
 * and builds the service over them. A test first registers a locator, then calls Initialize, then
 * asks for levels by number. The tests of refused loads write asset files into a test folder and
 * read the captured log to see which asset and problem were named.
 */
#include "level/addressables_chapter_service.h"
#include "support/bytes_read.h"
#include "support/fixed_user_progression.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/addressables.h"
#include "engine/assets/assets_test_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "level/level_asset_locator.h"
#include "level/level_config_json.h"

namespace level {
namespace {

engine::ResourceLocation LevelLocation(std::string key) {
  // A braced list is evaluated left to right, so the first field is set from key before the move
  // takes its text. The order must stay: the copy first, the move second.
  return engine::ResourceLocation{key, std::move(key), "LevelAsset", {"Level"}};
}

class ChapterServiceTest : public ::testing::Test {
 protected:
  void Catalog(const std::vector<engine::ResourceLocation>& locations) {
    auto locator = std::make_shared<engine::ResourceLocator>("test");
    for (const auto& location : locations) locator->Add(location);
    addressables.AddResourceLocator(locator);
    service.Initialize();
  }

  // Member order matters. The log capture exists before anything that could write to it, and the
  // service comes last because it is built from addressables and progression, so it is also
  // destroyed before them.
  engine::LogCapture log;
  engine::PlayerLoop loop;
  engine::Addressables& addressables = loop.Service<engine::Addressables>();
  std::shared_ptr<test_support::FixedUserProgression> progression =
      std::make_shared<test_support::FixedUserProgression>();
  // The game ships four bottle views.
  AddressablesChapterService service{addressables, progression, LevelConfigValidator(4)};
};

struct KeyCase {
  const char* name;
  std::vector<std::string> keys;
  int level;
  const char* expected;  // null: no asset answers
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// A failing case then prints its name.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ChapterServiceKeyTest : public ChapterServiceTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ChapterServiceKeyTest, FindsTheFirstKeyHoldingTheSearchedText) {
  std::vector<engine::ResourceLocation> locations;
  for (const auto& key : GetParam().keys) locations.push_back(LevelLocation(key));
  Catalog(locations);
  const auto found = service.TryGetLevelAddress(GetParam().level);
  if (GetParam().expected == nullptr) {
    EXPECT_FALSE(found.has_value());
    EXPECT_FALSE(service.HasConfigForLevel(GetParam().level));
  } else {
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->primary_key, GetParam().expected);
    EXPECT_TRUE(service.HasConfigForLevel(GetParam().level));
  }
}

// The cases fit a search for "Level_<number>.asset" anywhere in the key, ignoring letter case. For
// 7, "Level_17.asset" and "Level_07.asset" do not contain "Level_7.asset", while for 5 the key
// "Level_5.assets/x" does contain "Level_5.asset". Where two keys match, the one listed first
// wins. Case names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChapterServiceKeyTest,
    ::testing::Values(
        KeyCase{"Plain", {"Level_1.asset", "Level_2.asset"}, 2, "Level_2.asset"},
        KeyCase{"InsideALongerPath", {"Assets/Game/Levels/Level_7.asset"}, 7, "Assets/Game/Levels/Level_7.asset"},
        KeyCase{"OtherLetterCase", {"levels/LEVEL_3.ASSET"}, 3, "levels/LEVEL_3.ASSET"},
        KeyCase{"OneIsNotEleven", {"Level_11.asset"}, 1, nullptr},
        KeyCase{"ElevenIsNotOne", {"Level_1.asset"}, 11, nullptr},
        KeyCase{"SevenIsNotSeventeen", {"Level_17.asset"}, 7, nullptr},
        KeyCase{"LeadingZeroIsAnotherText", {"Level_07.asset"}, 7, nullptr},
        KeyCase{"SuffixMustFollowTheNumber", {"Level_5.assets/x", "Level_5.json"}, 5, "Level_5.assets/x"},
        KeyCase{"FirstOfTwoWins", {"b/Level_4.asset", "a/Level_4.asset"}, 4, "b/Level_4.asset"},
        KeyCase{"PrefixTwiceInOneKey", {"Level_Level_9.asset"}, 9, "Level_Level_9.asset"},
        KeyCase{"NegativeNumber", {"Level_-1.asset"}, -1, "Level_-1.asset"}, KeyCase{"NothingListed", {}, 1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChapterServiceTest, CountsEveryLevelAssetWhateverItsKeyButNotOtherTypes) {
  auto locator = std::make_shared<engine::ResourceLocator>("test");
  locator->Add(LevelLocation("Level_1.asset"));
  locator->Add(LevelLocation("Bonus/Anything.asset"));
  // Shares the label "Level" with the others, so only its type keeps it out of the count.
  locator->Add(engine::ResourceLocation{"Level_2.json", "Level_2.json", "JsonAsset", {"Level"}});
  addressables.AddResourceLocator(locator);
  service.Initialize();
  EXPECT_EQ(service.TotalLevelCount(), 2);
}

TEST_F(ChapterServiceTest, HasNoNextLevelOnceTheLastIsReached) {
  Catalog({LevelLocation("Level_1.asset"), LevelLocation("Level_2.asset")});
  progression->realLevel = 1;
  EXPECT_TRUE(service.HasConfigForNextLevel());
  progression->realLevel = 2;
  EXPECT_FALSE(service.HasConfigForNextLevel());
}

TEST_F(ChapterServiceTest, LoadsTheBuiltInLevels) {
  addressables.AddResourceLocator(LevelAssetLocator(engine::Application::AssetsPath()));
  service.Initialize();
  EXPECT_EQ(service.TotalLevelCount(), 150);
  // The first, the last and a number that begins like the first; 151 below is just past the end.
  for (const int number : {1, 11, 150}) {
    const auto config = service.GetLevelConfigForLevel(number);
    ASSERT_TRUE(config.has_value()) << number;
    EXPECT_EQ(config->Guid.size(), 64u) << number;
    EXPECT_FALSE(config->Bottles.empty()) << number;
  }
  EXPECT_FALSE(service.GetLevelConfigForLevel(151).has_value());
}

// One bottle to fill, listed as need-fill entry `needFill`, with `color` in it.
std::string LevelText(int needFill, int color) {
  // Doubled braces come out as single ones. The arguments are numbered because the color appears
  // in the text before the index: LevelText(0, 2) gives one bottle holding color 2 and a need-fill
  // entry with EntityIndex 0.
  return fmt::format(R"({{"Data": {{"Bottles": [{{"Capacity": 4, "StartColorsId": [{0}]}}],)"
                     R"( "BottlesNeedFill": [{{"EntityIndex": {1}}}]}}}})",
                     color, needFill);
}

TEST_F(ChapterServiceTest, ABrokenOrMalformedAssetGivesNothingAndAnErrorNamingIt) {
  struct BadCase {
    const char* problem;
    std::string text;
    const char* named;  // in the error besides the asset
  };
  // The index and view cases sit just past the limit. LevelText(1, 0) has one bottle, at index 0,
  // so index 1 names none; with four views the ids run from 0 to 3, so ViewId 4 is refused.
  const BadCase bad[] = {
      {"wrong type", R"({"Data": {"Bottles": [{"Capacity": "four"}]}})", ""},
      {"truncated", R"({"Data": {"Bottl)", ""},
      {"no record", R"({"Level": {}})", ""},
      {"empty record", R"({"Data": )" + Game::Configs::WriteLevelConfig({}) + "}", "Bottles is empty"},
      {"need-fill index outside", LevelText(1, 0), "BottlesNeedFill[0].EntityIndex 1 names no bottle"},
      {"colour id out of range", LevelText(0, -3), "colour id -3"},
      {"bottle view the game has not",
       R"({"Data": {"Bottles": [{"ViewId": 4, "Capacity": 4, "StartColorsId": []}], "BottlesNeedFill": [{}]}})",
       "Bottles[0].ViewId 4 names no bottle view (4 authored)"},
  };
  const engine::AssetsTestFolder folder;
  folder.Write("Levels/Level_1.asset", LevelText(0, 2));
  int number = 2;
  for (const auto& c : bad) folder.Write("Levels/Level_" + std::to_string(number++) + ".asset", c.text);
  folder.Write("Levels/Notes.txt", "not a level");
  addressables.set_root(folder.root());
  addressables.AddResourceLocator(LevelAssetLocator(folder.root()));
  service.Initialize();
  // Broken assets are counted too, since the total comes from the listing and not from the
  // contents, while Notes.txt is left out: 1 good and 7 bad make 8.
  EXPECT_EQ(service.TotalLevelCount(), 1 + static_cast<int>(std::size(bad)));
  EXPECT_TRUE(service.GetLevelConfigForLevel(1).has_value());
  number = 2;
  for (const auto& c : bad) {
    // Without this, a message from an earlier case could satisfy the checks of this one.
    log.Clear();
    EXPECT_FALSE(service.GetLevelConfigForLevel(number).has_value()) << c.problem;
    EXPECT_TRUE(log.Contains("Level_" + std::to_string(number) + ".asset")) << c.problem;
    EXPECT_TRUE(log.Contains(c.named)) << c.problem;
    ++number;
  }
}

TEST_F(ChapterServiceTest, AFileLargerThanALevelIsRefusedUnread) {
  const engine::AssetsTestFolder folder;
  folder.Write("Levels/Level_1.asset", LevelText(0, 2));
  // Sparse: 200 MB on record, nothing on disk.
  std::filesystem::resize_file(folder.root() / "Levels" / "Level_1.asset", std::uintmax_t{200} << 20);
  addressables.set_root(folder.root());
  addressables.AddResourceLocator(LevelAssetLocator(folder.root()));
  service.Initialize();
  // Taken after Initialize, so that only the reads of the load itself are measured.
  const auto before = test_support::BytesReadSoFar();
  if (!before) GTEST_SKIP() << "this system does not count the bytes a process reads";
  EXPECT_FALSE(service.GetLevelConfigForLevel(1).has_value());
  EXPECT_LT(*test_support::BytesReadSoFar() - *before, std::uint64_t{1} << 20) << "the file was read";
  EXPECT_TRUE(log.Contains("Level 1 cannot be loaded from Levels/Level_1.asset"))
      << ::testing::PrintToString(log.Messages());
  // 200 << 20 is 209715200, the size set above, and the limit of 1048576 is 1 << 20.
  EXPECT_TRUE(log.Contains("209715200 bytes, more than a LevelAsset holds (1048576)"))
      << ::testing::PrintToString(log.Messages());
}

}  // namespace
}  // namespace level
